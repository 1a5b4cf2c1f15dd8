#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveBackup.h"
#include "persistence/SaveKeyCatalogue.h"

namespace tankyard {

class AudioManager;
class CrystalsController;
class MoneyController;
class OfflineEarningsManager;
class PrestigeManager;
class ProductionBoostController;
class VehicleModel;
class VehicleModelsManager;

// The only code that touches the save. When the game scene is created (Awake, before any
// component of the scene starts) it reads every key and pushes the values into the components
// that own them, in the game scene and among the start-up scene's services; from the first
// frame on it rebuilds every value in each frame, writes them all and flushes the store, which
// writes only what changed.
//
// A save that fails to load is copied to the backup, then every key is deleted; the values
// loaded before the failure stay and the next frame writes them as the new save.
//
// Keys of the feature screens are served by handlers bound when their screen is in the scene;
// a key without a handler is neither read nor written, and the marked steps of LoadPrefs and
// BuildValues show where each one goes.
class SaveData final : public engine::Component {
public:
    // How the save reads and writes the value of one feature screen's key. build gives none when
    // there is nothing to write in this frame.
    struct FeatureKeyHandler {
        std::function<std::optional<std::string>()> build;
        std::function<void(std::string_view)> load;
    };

    // Stage list and upgrade list of one vehicle.
    using PartsStrings = std::pair<std::string, std::string>;

    // The store and the backup are the platform's and must outlive the component.
    SaveData(engine::PreferenceStore& store, SaveBackup& backup);

    // LoadPrefs, and on any failure the damaged-save handling.
    void TryLoadPrefs();
    // The load steps in order; throws at the first value that does not read.
    void LoadPrefs();

    // The text of each saved value; none when its owner is gone with the scene.
    [[nodiscard]] std::string GetTimeString() const;
    [[nodiscard]] std::optional<std::string> GetMoneyString() const;
    [[nodiscard]] std::optional<std::string> GetCrystalsString() const;
    [[nodiscard]] std::string GetActiveBoostsString() const;
    [[nodiscard]] std::string GetAvailableBoostsString() const;
    // Parts after the last built one are left out; a part at stage 0 before a built one is
    // written as 0 in both lists, whatever its upgrade level.
    [[nodiscard]] static PartsStrings GetBuiltPartsString(const VehicleModel& vehicle);
    [[nodiscard]] std::optional<std::string> GetClickerString() const;
    [[nodiscard]] std::string GetPrestigeCountString() const;
    [[nodiscard]] std::optional<std::string> GetOpenVehiclesString() const;
    [[nodiscard]] std::string GetOfflineMultiplierString() const;
    [[nodiscard]] std::string GetOfflineMaxTimeString() const;
    [[nodiscard]] std::optional<std::string> GetAudioSettingsString() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void FindOwners();
    void BindFeatureKeys();
    void Save();
    // Every value of this frame in write order; false when one of them is none.
    bool BuildValues();
    // Adds the value; false when it is none.
    bool Put(std::string_view key, std::optional<std::string> value);
    // Adds the value of a feature key when its screen is in the scene; false when it is none.
    bool PutFeature(std::string_view key);
    void KeepBackup();

    // Reads the key; empty or blank text means the step does nothing.
    [[nodiscard]] std::optional<std::string> Read(std::string_view key);
    void LoadFeature(std::string_view key);
    void LoadOfflineLimits();
    void LoadVehicles();
    void LoadParts(const std::pair<std::string, std::string>& keys, VehicleModel& vehicle);
    void LoadBoosts();
    void LoadAvailableBoosts(std::string_view text);
    void LoadAudioSettings(std::string_view text);

    engine::PreferenceStore& store_;
    SaveBackup& backup_;
    SaveKeyCatalogue catalogue_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<CrystalsController> crystalsController_;
    engine::ObjectRef<VehicleModelsManager> vehicleModelsManager_;
    engine::ObjectRef<AudioManager> audioManager_;
    engine::ObjectRef<ProductionBoostController> boostController_;
    engine::ObjectRef<PrestigeManager> prestigeManager_;
    engine::ObjectRef<OfflineEarningsManager> offlineEarningsManager_;
    std::map<std::string_view, FeatureKeyHandler> featureKeys_;
    // The key being read, named in the log line of a damaged save.
    std::string_view loadingKey_;
    std::vector<std::pair<std::string, std::string>> vehicleKeys_;
    std::vector<std::pair<std::string_view, std::string>> values_;
};

}  // namespace tankyard
