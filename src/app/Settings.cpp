/*
 * Turns a JSON settings file into a Values struct and back, driven by one table of rules. Each
 * rule joins a key to a read function, which checks a value before storing it, and to a write
 * function. Load passes the text of an existing file to Parse, which finds the rule for each key
 * and lets it read the value; for a missing file, Load writes out the defaults through ToJson.
 * Problems are collected as messages in the result, so a bad file still yields settings to run
 * with.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentTransport.h"
#include "numbers/QuotedValue.h"

namespace tankyard {
namespace {

using Json = nlohmann::json;

// One settings key: its name in the file, how to read it into Values (returning what was
// expected when the value does not fit) and how to write it back. Values that fail a check are
// never echoed in messages, so a mistyped secret cannot end up in a log; an unknown key is, by
// its start only when it is long.
struct Rule {
    std::string key;
    // Returns nothing on success. Otherwise it must leave the field untouched, since Parse then
    // reports that the default is in use, and return a phrase that completes "must be", such as
    // "true or false".
    std::function<std::optional<std::string>(const Json&, Settings::Values&)> read;
    // Has to produce a form that read accepts, because the file Load creates is read back by a
    // later Load.
    std::function<Json(const Settings::Values&)> write;
};

// The closures are kept in a static table and outlive this call, so here and in the rules below
// they capture the parameters by value. The member pointer lets one rule body serve different
// fields of the same type.
Rule IntegerRule(std::string key, int Settings::Values::*field, int minimum, int maximum) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        if (value.is_number_integer()) {
            // Compared as long long before the cast, so a number too large for an int is refused
            // and not cut down to fit. Values such as 800.5 or 800.0 do not get this far, as the
            // parser stores them as floating-point numbers.
            const auto number = value.get<long long>();
            if (number >= minimum && number <= maximum) {
                values.*field = static_cast<int>(number);
                return std::nullopt;
            }
        }
        return "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
    };
    auto write = [=](const Settings::Values& values) {
        return Json(values.*field);
    };
    return {std::move(key), read, write};
}

Rule NumberRule(std::string key, double Settings::Values::*field, double minimum, double maximum,
                std::string expected) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        // Whole numbers pass this test too, so a volume may be written as 1.
        if (value.is_number()) {
            const auto number = value.get<double>();
            if (number >= minimum && number <= maximum) {
                values.*field = number;
                return std::nullopt;
            }
        }
        return expected;
    };
    auto write = [=](const Settings::Values& values) {
        return Json(values.*field);
    };
    return {std::move(key), read, write};
}

Rule BooleanRule(std::string key, bool Settings::Values::*field) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        // Only the JSON words true and false fit; 1 or "true" in quotes is refused.
        if (!value.is_boolean()) {
            return std::string("true or false");
        }
        values.*field = value.get<bool>();
        return std::nullopt;
    };
    auto write = [=](const Settings::Values& values) {
        return Json(values.*field);
    };
    return {std::move(key), read, write};
}

Rule TextRule(std::string key, std::string Settings::Values::*field) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        if (!value.is_string()) {
            return std::string("a text in quotes");
        }
        values.*field = value.get<std::string>();
        return std::nullopt;
    };
    auto write = [=](const Settings::Values& values) {
        return Json(values.*field);
    };
    return {std::move(key), read, write};
}

// Empty, or a URL the content transport can fetch from.
Rule ContentUrlRule(std::string key, std::string Settings::Values::*field) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        // The type is tested first, because get<std::string> throws for a value that is not a
        // string.
        if (!value.is_string() || (!value.get<std::string>().empty() &&
                                   !ContentTransport::IsSupportedUrl(value.get<std::string>()))) {
            return std::string("an http, https or file URL, or \"\" for the installed content");
        }
        values.*field = value.get<std::string>();
        return std::nullopt;
    };
    auto write = [=](const Settings::Values& values) {
        return Json(values.*field);
    };
    return {std::move(key), read, write};
}

// The ads service's identifiers end in the separator and a 10-digit number, after the
// publisher's part: "~" for the application, "/" for a video unit. Empty is allowed, for the
// stand-in. The check catches the two ids swapped.
bool IsAdsId(const std::string& id, char separator) {
    constexpr std::size_t NUMBER_DIGITS = 10;
    // The last separator counts. In "pub~1234567890" it is at 3 and the length is 14, so 14 - 3 -
    // 1 leaves the 10 digits wanted. A separator at 0 would mean an empty publisher's part. With
    // "/" in place of "~" the search finds nothing, which is how swapped ids are caught.
    const std::size_t at = id.rfind(separator);
    if (at == std::string::npos || at == 0 || id.size() - at - 1 != NUMBER_DIGITS) {
        return false;
    }
    // Taken as unsigned char, because isdigit is undefined for the negative values a plain char
    // can have.
    return std::all_of(id.begin() + static_cast<std::ptrdiff_t>(at) + 1, id.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

Rule AdsIdRule(std::string key, std::string Settings::Values::*field, char separator,
               std::string number) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        if (value.is_string()) {
            const auto id = value.get<std::string>();
            if (id.empty() || IsAdsId(id, separator)) {
                values.*field = id;
                return std::nullopt;
            }
        }
        return "\"\" or a publisher id, \"" + std::string(1, separator) + "\" and the 10-digit " +
               number + " number";
    };
    auto write = [=](const Settings::Values& values) {
        return Json(values.*field);
    };
    return {std::move(key), read, write};
}

// "always", "never" or the share of loads that find a video.
Rule FillRule(std::string key, double Settings::Values::*field) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        // Comparing a JSON value of another type with a text gives false and does not throw, so no
        // type test is needed first.
        if (value == "always" || value == "never") {
            values.*field = value == "always" ? 1.0 : 0.0;
            return std::nullopt;
        }
        if (value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= 1.0) {
            values.*field = value.get<double>();
            return std::nullopt;
        }
        return std::string("\"always\", \"never\" or a number from 0 to 1");
    };
    auto write = [=](const Settings::Values& values) {
        const double rate = values.*field;
        // The two ends go back to their words: a rate given as 1 is written as "always", which
        // reads as 1.0 again.
        return rate == 1.0 ? Json("always") : rate == 0.0 ? Json("never") : Json(rate);
    };
    return {std::move(key), read, write};
}

// null, or a whole number that fits the wheel's 32-bit seed.
Rule SeedRule(std::string key, std::optional<std::uint32_t> Settings::Values::*field) {
    auto read = [=](const Json& value, Settings::Values& values) -> std::optional<std::string> {
        if (value.is_null()) {
            values.*field = std::nullopt;
            return std::nullopt;
        }
        // The parser stores a whole number without a minus sign as unsigned, so -1 and 7.5 fail
        // here. The range is tested on 64 bits: 4294967296 is refused, while reading it as 32 bits
        // would turn it into 0.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
            values.*field = value.get<std::uint32_t>();
            return std::nullopt;
        }
        return std::string("null or a whole number from 0 to 4294967295");
    };
    auto write = [=](const Settings::Values& values) {
        const auto& seed = values.*field;
        return seed ? Json(*seed) : Json(nullptr);
    };
    return {std::move(key), read, write};
}

// Lookup and writing share this table, so a new entry is both read and saved. It is built at the
// first call and not changed afterwards, which keeps the pointers from FindRule valid.
const std::vector<Rule>& Rules() {
    using V = Settings::Values;
    static const std::vector<Rule> rules = {
            IntegerRule("window_width", &V::windowWidth, 240, 7680),
            IntegerRule("window_height", &V::windowHeight, 240, 7680),
            BooleanRule("vsync", &V::vsync),
            NumberRule("music_volume", &V::musicVolume, 0.0, 1.0, "a number from 0 to 1"),
            NumberRule("sound_volume", &V::soundVolume, 0.0, 1.0, "a number from 0 to 1"),
            NumberRule("headless_frame_delta", &V::headlessFrameDelta, 1e-4, 1.0,
                       "a number of seconds above 0 and at most 1"),
            TextRule("attribution_developer_key", &V::attributionDeveloperKey),
            TextRule("attribution_callback_object", &V::attributionCallbackObject),
            ContentUrlRule("content_url", &V::contentUrl),
            AdsIdRule("ads_application_id", &V::adsApplicationId, '~', "application"),
            AdsIdRule("ads_rewarded_video_unit_id", &V::adsRewardedVideoUnitId, '/', "unit"),
            FillRule("ads_fill", &V::adsFillRate),
            BooleanRule("ads_fail_show", &V::adsFailShow),
            SeedRule("wheel_seed", &V::wheelSeed),
    };
    return rules;
}

// Returns null for an unknown key. The match is exact, so "Vsync" does not find "vsync".
const Rule* FindRule(const std::string& key) {
    for (const auto& rule : Rules()) {
        if (rule.key == key) {
            return &rule;
        }
    }
    return nullptr;
}

std::string Message(const std::string& source, const std::string& problem) {
    return "settings: " + source + ": " + problem;
}

}  // namespace

Settings::Settings(Values values) : values(values) {}

Settings::LoadResult Settings::Parse(const std::string& text, const std::string& source) {
    LoadResult result;
    // The last argument turns exceptions off, so text that does not parse yields a discarded
    // value.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        result.problems.push_back(Message(source, "not valid JSON; using the defaults"));
        return result;
    }
    if (!document.is_object()) {
        result.problems.push_back(
                Message(source, "expected a JSON object of settings; using the defaults"));
        return result;
    }
    // Starts from the defaults, so a key the file leaves out keeps its default without a message.
    Values values;
    for (const auto& [key, value] : document.items()) {
        const Rule* rule = FindRule(key);
        if (rule == nullptr) {
            result.problems.push_back(
                    Message(source, "unknown key \"" + QuotedValue(key) + "\" ignored"));
            continue;
        }
        // A refused value costs only its own setting, and the loop goes on. For a window_width of
        // 100 the message gives the range 240 to 7680, then the default, taken from a fresh Values
        // and written as it would stand in the file.
        if (auto expected = rule->read(value, values)) {
            const Json fallback = rule->write(Values{});
            result.problems.push_back(Message(source, "\"" + key + "\" must be " + *expected +
                                                              "; using the default " +
                                                              fallback.dump()));
        }
    }
    result.settings = Settings(values);
    return result;
}

Settings::LoadResult Settings::Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        LoadResult result;
        // The error is not looked at: a bare file name has no parent to create, and if a directory
        // is really lacking, opening the file fails and is reported below.
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream file(path);
        file << result.settings.ToJson().dump(2) << '\n';
        // One test covers opening and writing, since a stream that failed to open stays failed
        // through the output.
        if (!file) {
            result.problems.push_back(
                    Message(path.string(), "could not be created; using the defaults"));
        }
        return result;
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // Tests file and not text, because copying an empty file sets the fail bit of text alone. An
    // empty file therefore goes on to Parse, which reports it as not valid JSON.
    if (!file) {
        LoadResult result;
        result.problems.push_back(Message(path.string(), "could not be read; using the defaults"));
        return result;
    }
    return Parse(text.str(), path.string());
}

Json Settings::ToJson() const {
    Json document = Json::object();
    // Values equal to their defaults are written too, so the result has a key for each rule. The
    // JSON object sorts its keys by name, so the order of the table does not show in the file.
    for (const auto& rule : Rules()) {
        document[rule.key] = rule.write(values);
    }
    return document;
}

}  // namespace tankyard
