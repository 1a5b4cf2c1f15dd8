/*
 * Turns the state of the vehicle models into saved text and back. Each registered entry has a read
 * step that parses and checks text without touching a manager, an apply step that writes the
 * checked values to the models, and a build step that makes the text from them. One entry covers
 * the open vehicles, and one for each vehicle covers its stage and upgrade lists as a pair. The
 * lists hold no part ids: the position in a list is the part, so the order of the parts in a
 * design must stay as it is for old saves to fit.
 */
#include "vehicles/VehicleSaveKeys.h"

#include <algorithm>
#include <array>
#include <exception>
#include <set>
#include <stdexcept>
#include <vector>

#include "design/GameDesign.h"
#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehiclePartModel.h"

namespace tankyard {

namespace {

// The checked lists of one vehicle: entry i of both belongs to the part with id i + 1.
struct PartLists {
    std::vector<int> stages;
    // As many as stages: the entries after them are never read.
    std::vector<int> upgrades;
};

// The set drops repeated numbers, so a vehicle listed twice is simply open.
std::set<int> ReadOpenVehicles(std::string_view text) {
    std::set<int> open;
    for (const int number : SaveText::ParseIntList(text)) {
        // Checked against the map rather than the whole enum, since the enum also has values that
        // are not vehicles of the map, such as COMING_SOON.
        const bool isVehicle = std::any_of(
                VehicleModelsManager::MAP_ORDER.begin(), VehicleModelsManager::MAP_ORDER.end(),
                [number](VehicleType type) { return static_cast<int>(type) == number; });
        SaveText::CheckRange(isVehicle, text, "every number must be that of a vehicle");
        open.insert(number);
    }
    return open;
}

// Opens the listed vehicles; a vehicle that is open already stays open.
void ApplyOpenVehicles(VehicleModelsManager& manager, const std::set<int>& open) {
    for (auto& entry : manager.VehicleModels()) {
        if (open.contains(static_cast<int>(entry.vehicleType))) {
            entry.model.isOpen = true;
        }
    }
}

// Writes the numbers in the order of the collection, separated by commas; with no vehicle open the
// text is empty.
std::string GetOpenVehiclesString(const VehicleModelsManager& manager) {
    std::string text;
    for (const auto& entry : manager.VehicleModels()) {
        if (!entry.model.isOpen) {
            continue;
        }
        if (!text.empty()) {
            text += ',';
        }
        SaveText::AppendInt(text, static_cast<int>(entry.vehicleType));
    }
    return text;
}

// The stage list against each part's stage count and the upgrade list against the upgrade
// levels: a stage outside its part's range would make the production negative or unbounded.
class PartListsReader {
public:
    // The keys are kept for the error messages. The part list is held by reference, so the design
    // must outlive this reader, which stays in the registered entry.
    explicit PartListsReader(VehicleType type)
        : stagesKey_(VehicleSaveKeys::BuiltPartsKey(type)),
          upgradesKey_(VehicleSaveKeys::UpgradesKey(type)),
          parts_(GameDesign::VEHICLES_BY_TYPE().at(type)->Parts()) {}

    // The texts come in the order of the entry's names: stages first, then upgrades.
    PartLists operator()(const std::array<std::string_view, 2>& texts) const {
        PartLists lists{ReadList(stagesKey_, texts[0]), ReadList(upgradesKey_, texts[1])};
        // A shorter list is fine, as the writer leaves out the unbuilt parts at the end. A longer
        // one has no part to go to, and the loop below would index past the design's parts.
        if (lists.stages.size() > parts_.size()) {
            throw std::out_of_range(stagesKey_ + " lists " + std::to_string(lists.stages.size()) +
                                    " stages but the vehicle has " + std::to_string(parts_.size()) +
                                    " parts.");
        }
        if (lists.upgrades.size() < lists.stages.size()) {
            throw std::out_of_range(upgradesKey_ + " lists fewer entries than " + stagesKey_ + ".");
        }
        // Surplus upgrade entries are dropped before the check, so their values do not matter:
        // stages 3,0,2 with upgrades 1,0,0,9 keep 1,0,0.
        lists.upgrades.resize(lists.stages.size());
        for (std::size_t i = 0; i < lists.stages.size(); ++i) {
            // The stage must be checked here because the model's SetStage takes any value.
            CheckEntry(stagesKey_, i, lists.stages[i], parts_[i]->StagesCount);
            CheckEntry(upgradesKey_, i, lists.upgrades[i], VehiclePartModel::MAX_UPGRADE_LEVEL);
        }
        return lists;
    }

private:
    // The pair is read under the stage list's key, so a failure names the list it is in.
    static std::vector<int> ReadList(const std::string& key, std::string_view text) {
        try {
            return SaveText::ParseIntList(text);
        } catch (const std::exception& error) {
            throw std::invalid_argument(key + ": " + error.what());
        }
    }

    static void CheckEntry(const std::string& key, std::size_t index, int value, int highest) {
        // Both ends are allowed: a part with 4 stages accepts 0 to 4. The message counts parts
        // from 1, like the part ids, so index 0 is reported as part 1.
        if (value < 0 || value > highest) {
            throw std::out_of_range(key + " gives part " + std::to_string(index + 1) +
                                    " the value " + std::to_string(value) + ", outside 0 to " +
                                    std::to_string(highest) + ".");
        }
    }

    std::string stagesKey_;
    std::string upgradesKey_;
    const VehicleGameDesign::PartList& parts_;
};

// The models are made here, when the save binds its keys, so that a manager set up without its
// icons fails before anything is read and is never taken for a damaged save.
VehicleModelsManager* FindManager(const engine::World& world) {
    VehicleModelsManager* manager = FindOwnerInScenes<VehicleModelsManager>(world);
    // Without a manager there is nothing to make, and the null pointer is passed on to the caller.
    if (manager != nullptr) {
        static_cast<void>(manager->VehicleModels());
    }
    return manager;
}

void RegisterPartLists(SaveKeyRegistry& keys, VehicleType type) {
    keys.Add(OwnedSaveKeys<VehicleModelsManager, PartLists, 2>{
            .names = {VehicleSaveKeys::BuiltPartsKey(type), VehicleSaveKeys::UpgradesKey(type)},
            .load = {7, 2},
            .write = 17,
            .owner = OwnerRule::Required,
            .read = PartListsReader(type),
            .apply =
                    [type](VehicleModelsManager& manager, const PartLists& lists) {
                        const auto parts = manager.VehicleModels().At(type).parts();
                        // Only the listed parts are written; parts past the end of the list keep
                        // the state they have. The reader has made both lists equally long and no
                        // longer than the vehicle's parts, so the shared index fits all three.
                        for (std::size_t i = 0; i < lists.stages.size(); ++i) {
                            parts[i].SetStage(lists.stages[i]);
                            parts[i].SetUpgradeLevel(lists.upgrades[i]);
                        }
                    },
            .build = [type](const VehicleModelsManager& manager)
                    -> std::optional<std::array<std::string, 2>> {
                // Must return the lists in the order of the names above, or stages would be saved
                // under the upgrade key.
                auto [stages, upgrades] =
                        VehicleSaveKeys::GetBuiltPartsString(manager.VehicleModels().At(type));
                return std::array<std::string, 2>{std::move(stages), std::move(upgrades)};
            },
            .find = FindManager,
    });
}

}  // namespace

std::string VehicleSaveKeys::BuiltPartsKey(VehicleType type) {
    return std::string(BUILT_PARTS_) + std::string(VehicleTypeName(type));
}

std::string VehicleSaveKeys::UpgradesKey(VehicleType type) {
    return std::string(UPGRADES_) + std::string(VehicleTypeName(type));
}

// The open vehicles first, then the lists of each vehicle in map order.
void VehicleSaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<VehicleModelsManager, std::set<int>>{
            .name = std::string(OPEN_VEHICLES),
            .load = {7, 1},
            .write = 10,
            .owner = OwnerRule::Required,
            .read = ReadOpenVehicles,
            .apply = ApplyOpenVehicles,
            .build = GetOpenVehiclesString,
            .find = FindManager,
    });
    // Each vehicle gets its own entry, with its type captured by value in the callbacks, so
    // nothing here depends on the loop variable afterwards.
    for (const VehicleType type : VehicleModelsManager::MAP_ORDER) {
        RegisterPartLists(keys, type);
    }
}

// Stages 2,0,0,3,0 with levels 1,0,4,2,0 give the texts 2,0,0,3 and 1,0,0,2. A vehicle with
// nothing built gives two empty texts.
VehicleSaveKeys::PartsStrings VehicleSaveKeys::GetBuiltPartsString(const VehicleModel& vehicle) {
    PartsStrings lists;
    auto& [stages, upgrades] = lists;
    const auto append = [](std::string& text, std::int64_t value) {
        if (!text.empty()) {
            text += ',';
        }
        SaveText::AppendInt(text, value);
    };
    // Unbuilt parts seen since the last built one. They are held back because only a later built
    // part shows that their zeros are needed to keep the positions right.
    int unbuiltRun = 0;
    for (const VehiclePartModel& part : vehicle.parts()) {
        if (part.Stage() == 0) {
            ++unbuiltRun;
            continue;
        }
        // Counts down to 0, so the next gap starts afresh; a run still open when the loop ends is
        // never written.
        for (; unbuiltRun > 0; --unbuiltRun) {
            append(stages, 0);
            append(upgrades, 0);
        }
        append(stages, part.Stage());
        append(upgrades, part.UpgradeLevel());
    }
    return lists;
}

}  // namespace tankyard
