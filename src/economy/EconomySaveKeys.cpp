/*
 * Describes how each economy value travels between the save text and the component that owns it.
 * On loading, a read function turns text into a checked value without touching any component, and
 * an apply function hands that value to the owner; on saving, a build function turns the owner's
 * state back into text that the read function accepts. The Register functions tie these three
 * together under a key name, along with separate numbers for loading and writing, so the two
 * orders differ: the time has write number 1 but load number 9.
 */
#include "economy/EconomySaveKeys.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/BoostListText.h"
#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "numbers/BigNumber.h"
#include "numbers/QuotedValue.h"
#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"

namespace tankyard {

namespace {

using InventoryCounts = std::vector<std::pair<unsigned, int>>;

// The services live in the start-up scene; finding one throws std::logic_error naming that fix.
template <typename Service>
Service* FindService(const engine::World& world) {
    // The address of a reference is never null, so a missing service shows up as the exception and
    // not as a null owner.
    return &Service::Instance(world);
}

// Cash of exactly 0 passes. The sign is checked here because SetUserMoney would turn a negative
// amount into 0 and so hide a bad save.
BigNumber ReadMoney(std::string_view text) {
    BigNumber money = SaveText::ParseAmount(text);
    SaveText::CheckRange(money >= BigNumber(0), text, "cash is never negative");
    return money;
}

// A new game taps for 100 and the clicker table only raises that, so anything less, and above
// all a negative amount that a tap would take, is no save's.
BigNumber ReadClicker(std::string_view text) {
    // SetClickerProduction stores what it is given without a limit, so this check is what keeps a
    // loaded value at 100 or more: 100 passes, 99 does not.
    BigNumber clicker = SaveText::ParseSuffixedAmount(text);
    SaveText::CheckRange(clicker >= BigNumber(MoneyController::START_CLICKER_PRODUCTION), text,
                         "the clicker production is at least the new game's 100");
    return clicker;
}

// The catalogue is passed along because an older three-field entry carries no duration and takes
// it from the inventory boost with the same id.
PartialRead<BoostListText::Entries> ReadActiveBoosts(std::string_view text) {
    return BoostListText::Read(text, ProductionBoostController::INVENTORY_CATALOGUE());
}

// Reads "id:count" entries joined with ";", so "1:0;2:3" gives the pairs (1, 0) and (2, 3). Unlike
// the active boost list, this is all or nothing: an entry that throws discards the pairs collected
// before it, and no count reaches the component.
InventoryCounts ReadAvailableBoosts(std::string_view text) {
    const auto inventory = ProductionBoostController::INVENTORY_CATALOGUE();
    InventoryCounts counts;
    for (const std::string_view entry : SaveText::Split(text, ';')) {
        const std::vector<std::string_view> parts = SaveText::Split(entry, ':');
        // Only a missing count is refused here. Fields after the second are ignored, so "2:3:9"
        // reads as id 2 with count 3.
        if (parts.size() < 2) {
            throw std::invalid_argument("The inventory entry " + QuotedValue(entry) +
                                        " has no count.");
        }
        const unsigned id = SaveText::ParseUnsigned(parts[0]);
        // The id is checked while reading because ApplyAvailableBoosts uses its lookup result
        // without testing for a miss. The exception type differs from the one above on purpose:
        // the entry is well formed, but its value is impossible.
        if (std::none_of(inventory.begin(), inventory.end(),
                         [id](const InventoryBoost& boost) { return boost.BoostId() == id; })) {
            throw std::out_of_range("There is no inventory boost with id " + std::to_string(id) +
                                    ".");
        }
        // Duplicates are kept in the order of the text. With "2:1;2:4" both pairs are applied to
        // the same boost, and the later count, 4, stays.
        counts.emplace_back(id, SaveText::ParseCount(parts[1]));
    }
    return counts;
}

// Works only from the entries in the partial read, so a list cut short at a malformed entry still
// restores the ones before it. Nothing is cleared first: boosts that the list does not name are
// left as they are.
void ApplyActiveBoosts(ProductionBoostController& boosts,
                       const PartialRead<BoostListText::Entries>& saved) {
    for (const BoostListText::Entry& entry : saved.value) {
        boosts.SetBoost(entry.id, entry.multiplier, entry.duration, entry.expirationTime);
    }
}

// The first inventory boost with the id gets the count.
void ApplyAvailableBoosts(ProductionBoostController& boosts, const InventoryCounts& counts) {
    // A boost that the saved counts do not mention keeps the count it has.
    const auto inventory = boosts.InventoryBoosts();
    for (const auto& [id, count] : counts) {
        // A named capture: clang 14, which builds the fuzz targets, cannot capture a structured
        // binding.
        const auto boost = std::find_if(
                inventory.begin(), inventory.end(),
                [id = id](const InventoryBoost& entry) { return entry.BoostId() == id; });
        // There is no test for the end iterator. The pairs must come from ReadAvailableBoosts,
        // which admits catalogue ids only, and the component's inventory must hold every id of the
        // catalogue.
        boost->SetCount(count);
    }
}

// Written as ticks. Loading does not simply set this value back: it goes through LoadSavedTime,
// which also compares it with the device clock.
std::string GetTimeString(const OfflineEarningsManager& offline) {
    return SaveText::IntText(offline.TimeToSave().Ticks());
}

std::string GetActiveBoostsString(const ProductionBoostController& boosts) {
    std::string text;
    BoostListText::Append(text, boosts.ActiveBoosts());
    return text;
}

// Writes every inventory boost in inventory order, those with a count of 0 included, in the form
// that ReadAvailableBoosts takes apart.
std::string GetAvailableBoostsString(const ProductionBoostController& boosts) {
    std::string text;
    for (const InventoryBoost& boost : boosts.InventoryBoosts()) {
        // The separator goes before each entry but the first, which leaves no trailing ";" that
        // would read back as an entry without a count.
        if (!text.empty()) {
            text += ';';
        }
        SaveText::AppendInt(text, boost.BoostId());
        text += ':';
        SaveText::AppendInt(text, boost.Count());
    }
    return text;
}

// No activation yet is reported as no value instead of as empty text or 0 ticks, which goes with
// Written::WhenSet on its key. A reader would take 0 for a real moment.
std::optional<std::string> GetLastFreeBoostActivationString(
        const ProductionBoostController& boosts) {
    const auto& activation = boosts.LastFreeBoostActivationTime();
    if (!activation) {
        return std::nullopt;
    }
    return SaveText::IntText(activation->Ticks());
}

// Neither owner here names a find function, unlike the keys below, whose owners are services
// looked up through FindService.
void RegisterCurrencies(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<CrystalsController, int>{
            .name = std::string(EconomySaveKeys::CRYSTALS),
            .load = {1},
            .write = 6,
            .owner = OwnerRule::Required,
            .read = SaveText::ParseCount,
            .apply = [](CrystalsController& crystals, int count) { crystals.SetCrystals(count); },
            .build =
                    [](const CrystalsController& crystals) {
                        return SaveText::IntText(crystals.Crystals());
                    },
    });
    // Applied through SetUserMoney, so the balance text is rebuilt and its listeners hear of the
    // loaded cash. The same holds for crystals through SetCrystals.
    keys.Add(OwnedSaveKey<MoneyController, BigNumber>{
            .name = std::string(EconomySaveKeys::MONEY),
            .load = {2},
            .write = 2,
            .owner = OwnerRule::Required,
            .read = ReadMoney,
            .apply = [](MoneyController& money,
                        const BigNumber& cash) { money.SetUserMoney(cash); },
            .build = [](const MoneyController& money) { return money.UserMoney().ToString(); },
    });
    keys.Add(OwnedSaveKey<MoneyController, BigNumber>{
            .name = std::string(EconomySaveKeys::CLICKER),
            .load = {6},
            .write = 5,
            .owner = OwnerRule::Required,
            .read = ReadClicker,
            .apply = [](MoneyController& money,
                        const BigNumber& clicker) { money.SetClickerProduction(clicker); },
            .build =
                    [](const MoneyController& money) {
                        return money.ClickerProduction().ToString();
                    },
    });
}

// The offline limits come as a pair: without the multiplier the maximum time is not read either.
void RegisterOffline(SaveKeyRegistry& keys) {
    // The modifier multiplies the whole offline sum, so a negative one would turn the earnings
    // into a loss; hence the non-negative parser.
    keys.Add(OwnedSaveKey<OfflineEarningsManager, Decimal>{
            .name = std::string(EconomySaveKeys::OFFLINE_CASH_MULTIPLIER),
            .load = {3, 1},
            .write = 16,
            .ends = StepEnd::WhenAbsent,
            .owner = OwnerRule::Required,
            .read = SaveText::ParseNonNegativeDecimal,
            .apply =
                    [](OfflineEarningsManager& offline, const Decimal& modifier) {
                        offline.SetOfflineProductionModifier(modifier);
                    },
            .build =
                    [](const OfflineEarningsManager& offline) {
                        return offline.OfflineProductionModifier().ToString();
                    },
            .find = FindService<OfflineEarningsManager>,
    });
    // Saved as the tick count of the duration. It must not be negative, because the paid time is
    // the smaller of the time away and this limit, and a negative paid time would give negative
    // earnings.
    keys.Add(OwnedSaveKey<OfflineEarningsManager, Duration>{
            .name = std::string(EconomySaveKeys::OFFLINE_MAX_TIME),
            .load = {3, 2},
            .write = 13,
            .owner = OwnerRule::Required,
            .read = SaveText::ParseNonNegativeDuration,
            .apply = [](OfflineEarningsManager& offline,
                        Duration maxTime) { offline.SetOfflineMaxTime(maxTime); },
            .build =
                    [](const OfflineEarningsManager& offline) {
                        return SaveText::IntText(offline.OfflineMaxTime().count());
                    },
            .find = FindService<OfflineEarningsManager>,
    });
    // Uses a load number after those of the offline limits and the boosts, and the lowest write
    // number in this group of keys.
    keys.Add(OwnedSaveKey<OfflineEarningsManager, Timestamp>{
            .name = std::string(EconomySaveKeys::TIME),
            .load = {9},
            .write = 1,
            .owner = OwnerRule::Required,
            .read = SaveText::ParseTime,
            .apply = [](OfflineEarningsManager& offline,
                        Timestamp time) { offline.LoadSavedTime(time); },
            .build = GetTimeString,
            .find = FindService<OfflineEarningsManager>,
    });
}

// The count is held in a std::uint8_t, so 255 is the highest that fits. It is assigned straight to
// a public field, so loading it runs no other code of the prestige manager.
void RegisterPrestige(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<PrestigeManager, std::uint8_t>{
            .name = std::string(EconomySaveKeys::PRESTIGE_COUNT),
            .load = {5},
            .write = 11,
            .owner = OwnerRule::Required,
            .read = SaveText::ParseByte,
            .apply = [](PrestigeManager& prestige,
                        std::uint8_t count) { prestige.prestigeTimes = count; },
            .build =
                    [](const PrestigeManager& prestige) {
                        return SaveText::IntText(prestige.prestigeTimes);
                    },
            .find = FindService<PrestigeManager>,
    });
}

// A malformed boost entry ends only the boost list, with a warning: the inventory counts and the
// free boost times after it still load, so boosts bought with crystals survive it.
void RegisterBoosts(SaveKeyRegistry& keys) {
    // The value type is a PartialRead, which lets the reader hand over the good entries together
    // with the fact that the list was cut short. The inventory key below uses a plain list and has
    // no such middle way.
    keys.Add(OwnedSaveKey<ProductionBoostController, PartialRead<BoostListText::Entries>>{
            .name = std::string(EconomySaveKeys::ACTIVE_BOOSTS),
            .load = {8, 1},
            .write = 8,
            .owner = OwnerRule::Required,
            .read = ReadActiveBoosts,
            .apply = ApplyActiveBoosts,
            .build = GetActiveBoostsString,
            .find = FindService<ProductionBoostController>,
    });
    keys.Add(OwnedSaveKey<ProductionBoostController, InventoryCounts>{
            .name = std::string(EconomySaveKeys::AVAILABLE_BOOSTS),
            .load = {8, 2},
            .write = 14,
            .owner = OwnerRule::Required,
            .read = ReadAvailableBoosts,
            .apply = ApplyAvailableBoosts,
            .build = GetAvailableBoostsString,
            .find = FindService<ProductionBoostController>,
    });
    // Shares its first load number, 8, with the other two boost keys.
    keys.Add(OwnedSaveKey<ProductionBoostController, Timestamp>{
            .name = std::string(EconomySaveKeys::LAST_FREE_BOOST_ACTIVATION_TIME),
            .load = {8, 4},
            .write = 19,
            .written = Written::WhenSet,
            .owner = OwnerRule::Required,
            .read = SaveText::ParseTime,
            .apply = [](ProductionBoostController& boosts,
                        Timestamp time) { boosts.SetLastFreeBoostActivationTime(time); },
            .build = GetLastFreeBoostActivationString,
            .find = FindService<ProductionBoostController>,
    });
}

}  // namespace

void EconomySaveKeys::Register(SaveKeyRegistry& keys) {
    RegisterCurrencies(keys);
    RegisterOffline(keys);
    RegisterPrestige(keys);
    RegisterBoosts(keys);
}

}  // namespace tankyard
