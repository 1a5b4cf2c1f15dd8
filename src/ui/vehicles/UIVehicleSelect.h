#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "design/VehicleGameDesign.h"
#include "design/VehicleType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "ui/vehicles/UIVehicleCategory.h"
#include "ui/vehicles/VehicleContentHolder.h"
#include "vehicles/Vehicle.h"

namespace tankyard {

class DownloadManager;
class UILoadingPanel;
class UIPopup;

// The vehicle selection window: the vehicles of both sides to choose from or buy, and the
// switch of the yard to the chosen one. A switch asks how much of the vehicle's content is
// missing, then takes the old vehicle away, downloads what is missing under the loading overlay
// (the content view when there is something to fetch, the general one otherwise) and places the
// new vehicle, which both shops then list. A failed query or download asks the player to retry
// with the popup, as often as it fails; the retry after a failed query makes the whole switch,
// so there is never a second vehicle in the yard.
//
// One switch at a time: from a pick until the new vehicle stands, further picks are ignored and
// the entries take no taps, so nothing is bought or downloaded twice.
//
// The window is opened by the start-up sequence once the game scene has loaded. With only the
// starting vehicle unlocked it places that one at once and closes; with more it waits for the
// player's choice. Later it is opened from the hub; its close button shows while a vehicle
// stands in the yard.
class UIVehicleSelect final : public engine::Component {
public:
    static constexpr std::string_view DOWNLOAD_FAILED_MESSAGE =
            "Content download failed. Please ensure stable connection to the internet.";

    // The object the vehicle is placed under; it must live as long as the window.
    explicit UIVehicleSelect(engine::GameObject& vehicleParent);

    // Set by the window's builder before the window first opens.
    void SetCloseButton(engine::GameObject* button) { closeButton_ = button; }
    void SetBuildShop(UIBuildShop* shop) { buildShop_ = shop; }
    void SetUpgradeShop(UIUpgradeShop* shop) { upgradeShop_ = shop; }
    // Told after every vehicle load, so that it points at the new shops' buttons.
    void SetTutorial(UITutorial* tutorial) { tutorial_ = tutorial; }
    // Which content package holds each vehicle; the first record of a type counts.
    void SetVehicleContents(std::vector<VehicleContentHolder> contents) {
        vehicleContents_ = std::move(contents);
    }
    void AddVehicleCategory(UIVehicleCategory& category) {
        vehicleCategories_.emplace_back(category);
    }

    [[nodiscard]] const std::vector<VehicleContentHolder>& VehicleContents() const {
        return vehicleContents_;
    }
    // From a pick until the picked vehicle stands in the yard.
    [[nodiscard]] bool IsSwitchPending() const { return switch_ != Switch::None; }

    // The player chose or bought a vehicle: closes the window when it stands in the yard
    // already, else asks for its download size and switches to it. Ignored while a switch is
    // pending.
    void OnVehicleSelect(const VehicleGameDesign& vehicleGameDesign);
    // After a prestige: a shown vehicle that is no longer open gives way to the Tiger.
    void ShowAnOpenVehicle();
    // Takes the vehicle in the yard away, downloads this one and closes the window.
    void SetVehicle(const VehicleGameDesign& vehicleGameDesign);
    void DownloadVehicle(VehicleType vehicleType);
    void DownloadContent(const std::string& contentKey);
    // Takes every vehicle of the world's scenes away: hidden at once, destroyed at the end of
    // the frame.
    static void DestroyOldVehicle(engine::World& world);
    // The overlay's bar full at once, then both overlays hidden after the panel's delay.
    void HideLoading();

    // The download manager's answers. Each is taken only while the switch waits for it; a late
    // or repeated one is logged and ignored.
    void OnGetVehicleDownloadSizeComplete(const std::string& contentKey, int64_t downloadSize);
    void OnGetVehicleDownloadSizeError(const std::string& contentKey);
    void OnVehicleDownloadProgress(float progress);
    void OnVehicleDownloaded(const Vehicle& vehicleTemplate);
    void OnVehicleDownloadFailed(const std::string& contentKey);

protected:
    // Finds the loading panel, the popup and the download manager of the start-up scene.
    void Awake() override;
    void OnEnable() override;
    // Listens to the categories and places the starting vehicle, or waits for a choice.
    void Start() override;

private:
    enum class Switch { None, AskingSize, Downloading, Failed };

    [[nodiscard]] const VehicleContentHolder* FindRecord(VehicleType vehicleType) const;
    // The content key of the switch's vehicle; empty when it has no record.
    [[nodiscard]] std::string TargetKey() const;
    [[nodiscard]] bool IsPresent(VehicleType vehicleType) const;
    // Whether the switch waits at this step for an answer about this key; any other answer is
    // logged.
    [[nodiscard]] bool IsAwaited(Switch step, const std::string& contentKey,
                                 std::string_view answer) const;
    // The entries take no taps from the first step of a switch until it ends.
    void BeginSwitch(Switch step);
    void EndSwitch();
    void FailSizeQuery();
    void FailDownload();
    // Shows the popup; dismissing it runs the retry.
    void FailSwitch(std::function<void()> retry);
    void PlaceVehicle(const engine::ObjectTemplate& recipe);
    void ShowInShopsAndTutorial(Vehicle& vehicle);
    void ResetCamera();
    void Close();
    // Calls back into the window only while it exists: the download manager outlives it.
    template <typename... Args>
    [[nodiscard]] std::function<void(Args...)> WhileAlive(void (UIVehicleSelect::*method)(Args...));

    engine::GameObject* vehicleParent_;
    DownloadManager* downloadManager_ = nullptr;
    UILoadingPanel* loading_ = nullptr;
    UIPopup* popup_ = nullptr;
    engine::ObjectRef<engine::GameObject> closeButton_;
    engine::ObjectRef<UIBuildShop> buildShop_;
    engine::ObjectRef<UIUpgradeShop> upgradeShop_;
    engine::ObjectRef<UITutorial> tutorial_;
    std::vector<VehicleContentHolder> vehicleContents_;
    std::vector<engine::ObjectRef<UIVehicleCategory>> vehicleCategories_;
    Switch switch_ = Switch::None;
    // The vehicle of the switch under way, or of the last one.
    const VehicleGameDesign* target_ = nullptr;
};

}  // namespace tankyard
