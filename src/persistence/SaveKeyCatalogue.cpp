/*
 * Tells whether a key belongs to the game's save and whether a text given for it would read back.
 * A map built on first use pairs each key name with a check that parses the text and throws when
 * it is bad; the two query methods look keys up there, and ReadBackProblem turns the exception
 * into a message. The constructor fills gameKeys_ separately from the SaveKeys lists and the
 * vehicle designs. A new key therefore has to be added both to those lists and to MakeChecks.
 */
#include "persistence/SaveKeyCatalogue.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>

#include "design/GameDesign.h"
#include "economy/ProductionBoostController.h"
#include "numbers/BigNumber.h"
#include "persistence/BoostListText.h"
#include "persistence/SaveKeys.h"
#include "persistence/SaveText.h"
#include "vehicles/VehiclePartModel.h"

namespace tankyard {

namespace {

using Check = std::function<void(std::string_view)>;

// Each check throws, with the reason as its message, for a value the loader would reject.
void CheckTime(std::string_view text) {
    // The parsed value is dropped, here and in the checks below: what counts is whether parsing
    // throws.
    static_cast<void>(SaveText::ParseTime(text));
}
void CheckInt(std::string_view text) {
    static_cast<void>(SaveText::ParseInt(text));
}

void CheckCountAndTime(std::string_view text) {
    const std::vector<std::string_view> parts = SaveText::Split(text, ';');
    // Guards the two indexes below. Parts after the second are neither checked nor refused.
    if (parts.size() < 2) {
        throw std::invalid_argument("a count and a time separated by \";\" are expected.");
    }
    CheckInt(parts[0]);
    CheckTime(parts[1]);
}

void CheckAudioSettings(std::string_view text) {
    const std::vector<std::string_view> parts = SaveText::Split(text, ';');
    if (parts.size() < 2) {
        throw std::invalid_argument("two switches separated by \";\" are expected.");
    }
    static_cast<void>(SaveText::ParseBool(parts[0]));
    static_cast<void>(SaveText::ParseBool(parts[1]));
}

void CheckActiveBoosts(std::string_view text) {
    // Read reports a malformed entry through its complete flag, so the flag has to be turned into
    // an exception here. Good entries ahead of the malformed one don't save the text.
    if (!BoostListText::Read(text, ProductionBoostController::INVENTORY_CATALOGUE()).complete) {
        throw std::invalid_argument("a malformed entry would drop it and every boost after it.");
    }
}

// For the entry "4:2", 4 must be the id of a boost in the inventory catalogue and 2 must parse as
// an integer. The first bad entry ends the check, and an id that occurs twice is not refused.
void CheckAvailableBoosts(std::string_view text) {
    const auto inventory = ProductionBoostController::INVENTORY_CATALOGUE();
    for (const std::string_view entry : SaveText::Split(text, ';')) {
        const std::vector<std::string_view> parts = SaveText::Split(entry, ':');
        if (parts.size() < 2) {
            throw std::invalid_argument(
                    "each entry must be a boost id and a count separated by \":\".");
        }
        const int id = SaveText::ParseInt(parts[0]);
        CheckInt(parts[1]);
        // The id is compared as an int, since that is the form in which the text holds it.
        if (std::none_of(inventory.begin(), inventory.end(), [id](const InventoryBoost& boost) {
                return static_cast<int>(boost.BoostId()) == id;
            })) {
            throw std::invalid_argument("there is no inventory boost with id " +
                                        std::to_string(id) + ".");
        }
    }
}

// The stage list is checked against each part's stage count, the upgrade list against the
// upgrade levels.
Check PartList(const VehicleGameDesign& design, bool upgradeLevels) {
    // The design is captured by reference, and the check goes into a map that lasts until the
    // program ends, so the design must live as long.
    return [&design, upgradeLevels](std::string_view text) {
        const std::vector<int> values = SaveText::ParseIntList(text);
        const auto& parts = design.Parts();
        // Keeps parts[i] below within bounds. With three parts, a list of four numbers is refused,
        // while a list of two passes and only those two are checked.
        if (values.size() > parts.size()) {
            throw std::invalid_argument("the vehicle has only " + std::to_string(parts.size()) +
                                        " parts.");
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The limit itself is allowed: a part with a StagesCount of 5 takes 0 to 5 and refuses
            // 6. The upgrade limit is the same for every part.
            const int highest =
                    upgradeLevels ? VehiclePartModel::MAX_UPGRADE_LEVEL : parts[i]->StagesCount;
            if (values[i] < 0 || values[i] > highest) {
                // The message counts entries from 1, so index 0 is reported as entry 1.
                throw std::invalid_argument("entry " + std::to_string(i + 1) +
                                            " must lie between 0 and " + std::to_string(highest) +
                                            ".");
            }
        }
    };
}

std::map<std::string, Check, std::less<>> MakeChecks() {
    // The transparent comparator std::less<> lets the map be searched with a string_view, without
    // building a std::string for each lookup.
    std::map<std::string, Check, std::less<>> checks = {
            {std::string(SaveKeys::TIME), CheckTime},
            {std::string(SaveKeys::MONEY),
             [](std::string_view t) {
                 static_cast<void>(BigNumber::Parse(t));
             }},
            {std::string(SaveKeys::CRYSTALS), CheckInt},
            {std::string(SaveKeys::CLICKER),
             [](std::string_view t) {
                 static_cast<void>(BigNumber(t));
             }},
            {std::string(SaveKeys::ACTIVE_BOOSTS), CheckActiveBoosts},
            {std::string(SaveKeys::OPEN_VEHICLES),
             [](std::string_view t) {
                 // The list only has to parse; unlike the part lists added below, its numbers are
                 // not held against a range here.
                 static_cast<void>(SaveText::ParseIntList(t));
             }},
            {std::string(SaveKeys::PRESTIGE_COUNT),
             [](std::string_view t) {
                 static_cast<void>(SaveText::ParseByte(t));
             }},
            {std::string(SaveKeys::OFFLINE_MAX_TIME),
             [](std::string_view t) {
                 static_cast<void>(SaveText::ParseNonNegativeDuration(t));
             }},
            {std::string(SaveKeys::AVAILABLE_BOOSTS), CheckAvailableBoosts},
            {std::string(SaveKeys::OFFLINE_CASH_MULTIPLIER),
             [](std::string_view t) {
                 static_cast<void>(SaveText::ParseNonNegativeDecimal(t));
             }},
            {std::string(SaveKeys::LAST_FREE_BOOST_ACTIVATION_TIME), CheckTime},
            {std::string(SaveKeys::BLITZ), CheckCountAndTime},
            {std::string(SaveKeys::SPINS), CheckInt},
            {std::string(SaveKeys::DAILY_REWARD), CheckCountAndTime},
            {std::string(SaveKeys::TUTORIAL_STEP), CheckInt},
            {std::string(SaveKeys::AUDIO_SETTINGS), CheckAudioSettings},
            {std::string(SaveKeys::NEXT_FREE_WARP_TIME), CheckTime},
            {std::string(SaveKeys::LAST_FREE_BOOST_GIVEAWAY_TIME), CheckTime},
    };
    // Each vehicle type adds two keys whose names are made from the type. emplace leaves an
    // existing entry alone, so these names must differ from the fixed ones above for their checks
    // to take effect.
    for (const auto& [type, design] : GameDesign::VEHICLES_BY_TYPE()) {
        checks.emplace(SaveKeys::BuiltPartsKey(type), PartList(*design, false));
        checks.emplace(SaveKeys::UpgradesKey(type), PartList(*design, true));
    }
    return checks;
}

const std::map<std::string, Check, std::less<>>& Checks() {
    // Built in the first call rather than at program start, so the vehicle designs aren't needed
    // before then. The language makes this initialisation happen once even when threads call
    // together, and the map is const afterwards.
    static const auto checks = MakeChecks();
    return checks;
}

}  // namespace

// The order of gameKeys_ is the frame keys, the keys written when set, and then for each vehicle
// its built parts followed by its upgrades.
SaveKeyCatalogue::SaveKeyCatalogue() {
    for (const std::string_view key : SaveKeys::FRAME_KEYS) {
        gameKeys_.emplace_back(key);
    }
    for (const std::string_view key : SaveKeys::WHEN_SET_KEYS) {
        gameKeys_.emplace_back(key);
    }
    for (const auto& entry : GameDesign::VEHICLES_BY_TYPE()) {
        gameKeys_.push_back(SaveKeys::BuiltPartsKey(entry.first));
        gameKeys_.push_back(SaveKeys::UpgradesKey(entry.first));
    }
}

bool SaveKeyCatalogue::IsGameKey(std::string_view key) const {
    return Checks().contains(key);
}

std::optional<std::string> SaveKeyCatalogue::ReadBackProblem(std::string_view key,
                                                             std::string_view value) const {
    const auto check = Checks().find(key);
    // Tested before the value, so an unknown key is reported even when its text is blank.
    if (check == Checks().end()) {
        return "The game does not use the key " + std::string(key) + ".";
    }
    // A blank text counts as no value, much as SaveData leaves a key unread when its first text is
    // blank. The checks are therefore never given a blank text.
    if (SaveText::IsBlank(value)) {
        return std::nullopt;
    }
    try {
        check->second(value);
        // An empty result means the value is accepted; otherwise the caller gets a sentence to
        // show.
        return std::nullopt;
    } catch (const std::exception& error) {
        // Takes in the errors of the parsers as well as those thrown by the checks. A count
        // without its time gives the key's name followed by "a count and a time separated by ";"
        // are expected."
        return "The value of " + std::string(key) + " does not read back: " + error.what();
    }
}

}  // namespace tankyard
