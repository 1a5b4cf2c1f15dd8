// The player's settings.json. Oracles: every value the settings hold is in its key's range;
// every key of the file that is unknown or whose value is not taken has a message naming it;
// the settings written back as JSON parse again without a message to the same JSON.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "app/Settings.h"
#include "content/ContentTransport.h"
#include "numbers/QuotedValue.h"

namespace tankyard::fuzz {
namespace {

constexpr const char* SOURCE = "fuzz.json";

// Splits at the last separator and accepts an id with something before it and exactly ten digits
// after it. With '~', "a~0123456789" passes: at is 1 and 12 - 1 - 1 = 10. What stands before the
// separator is not looked at.
bool IsAdsId(const std::string& id, char separator) {
    const std::size_t at = id.rfind(separator);
    if (at == std::string::npos || at == 0 || id.size() - at - 1 != 10) {
        return false;
    }
    for (std::size_t i = at + 1; i < id.size(); ++i) {
        if (!IsDigit(id[i])) {
            return false;
        }
    }
    return true;
}

// Both bounds are inclusive. NaN compares false with either bound, so a NaN setting fails the
// range check.
bool Within(double value, double minimum, double maximum) {
    return value >= minimum && value <= maximum;
}

// Runs for unreadable input too, so the values kept after a failed parse must also be in range.
// The three text settings may be empty; otherwise they must have the right form.
void CheckRanges(const Settings& settings) {
    Check(settings.WindowWidth() >= 240 && settings.WindowWidth() <= 7680, "window_width");
    Check(settings.WindowHeight() >= 240 && settings.WindowHeight() <= 7680, "window_height");
    Check(Within(settings.MusicVolume(), 0.0, 1.0), "music_volume");
    Check(Within(settings.SoundVolume(), 0.0, 1.0), "sound_volume");
    Check(Within(settings.HeadlessFrameDelta(), 1e-4, 1.0), "headless_frame_delta");
    Check(Within(settings.AdsFillRate(), 0.0, 1.0), "ads_fill");
    Check(settings.ContentUrl().empty() || ContentTransport::IsSupportedUrl(settings.ContentUrl()),
          "content_url");
    Check(settings.AdsApplicationId().empty() || IsAdsId(settings.AdsApplicationId(), '~'),
          "ads_application_id");
    Check(settings.AdsRewardedVideoUnitId().empty() ||
                  IsAdsId(settings.AdsRewardedVideoUnitId(), '/'),
          "ads_rewarded_video_unit_id");
}

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& problem : problems) {
        if (problem.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A key of the file whose value the settings do not hold was refused, and says so.
void CheckMessages(const nlohmann::json& document, const Settings& settings,
                   const std::vector<std::string>& problems) {
    // The written settings serve as the list of known keys, so a setting that ToJson leaves out
    // would be taken for an unknown key here.
    const nlohmann::json held = settings.ToJson();
    for (const auto& [key, value] : document.items()) {
        if (!held.contains(key)) {
            // The key comes from the input and can hold anything, so the expected text passes it
            // through QuotedValue, as the message must. A known key below is compared as it
            // stands. A numeric ads_fill may differ from the held value without a message;
            // CheckRanges still bounds the result.
            Check(Mentions(problems, "unknown key \"" + QuotedValue(key) + "\""),
                  "an unknown key is named");
        } else if (held[key] != value && !(key == "ads_fill" && value.is_number())) {
            Check(Mentions(problems, "\"" + key + "\" must be"),
                  "a refused value is named: " + key);
        }
    }
    for (const std::string& problem : problems) {
        Check(problem.starts_with(std::string("settings: ") + SOURCE + ": "),
              "a message names the file: " + problem);
    }
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard;
    using namespace tankyard::fuzz;
    const std::string text(AsText(data, size));
    const Settings::LoadResult result = Settings::Parse(text, SOURCE);
    CheckRanges(result.settings);
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // ending the run.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // Valid JSON such as [] or 5 is treated like a syntax error: exactly one message, and a return
    // before the keys are walked.
    if (document.is_discarded() || !document.is_object()) {
        Check(result.problems.size() == 1, "a file that is no JSON object has one message");
        return 0;
    }
    CheckMessages(document, result.settings, result.problems);
    // The JSON object keeps its keys sorted, so equal settings dump to equal text and the two
    // strings can be compared directly.
    const std::string written = result.settings.ToJson().dump();
    const Settings::LoadResult again = Settings::Parse(written, SOURCE);
    Check(again.problems.empty(), "the settings' own JSON has no problem: " + written);
    Check(again.settings.ToJson().dump() == written, "the settings' own JSON reads back");
    return 0;
}
