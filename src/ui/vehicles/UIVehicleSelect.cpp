/*
 * Switches the yard from one vehicle to another: a pick asks for the download size, removes the
 * standing vehicle, downloads the new content, places it and hands it to the shops and the
 * tutorial. The step in switch_ and the vehicle in target_ are shared by all the callbacks, and a
 * size, vehicle or error answer counts only if it fits both. BeginSwitch locks the entries and
 * EndSwitch unlocks them after a successful placement. A failure in between leaves them locked and
 * offers a retry in a popup.
 */
#include "ui/vehicles/UIVehicleSelect.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "content/ContentTemplate.h"
#include "content/DownloadManager.h"
#include "design/GameDesign.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "services/AnalyticsEvents.h"
#include "ui/camera/NewCameraController.h"
#include "ui/loading/UILoadingPanel.h"
#include "ui/loading/UIPopup.h"
#include "vehicles/ProgressController.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace {

std::size_t CountOpenVehicles(const engine::World& world) {
    const VehicleModelsManager* manager = VehicleModelsManager::Instance(world);
    // A world without vehicle models counts as zero open vehicles, so Start leaves the choice to
    // the player.
    if (manager == nullptr) {
        return 0;
    }
    const VehicleModelMap& models = manager->VehicleModels();
    return static_cast<std::size_t>(std::count_if(
            models.begin(), models.end(), [](const auto& entry) { return entry.model.isOpen; }));
}

}  // namespace

UIVehicleSelect::UIVehicleSelect(engine::GameObject& vehicleParent)
    : vehicleParent_(&vehicleParent) {}

template <typename... Args>
std::function<void(Args...)> UIVehicleSelect::WhileAlive(void (UIVehicleSelect::*method)(Args...)) {
    // The callback holds a reference instead of a bare pointer, so an answer that comes after the
    // window is destroyed does nothing. Close merely deactivates the window, so answers still
    // reach it while it is hidden.
    return [self = engine::ObjectRef<UIVehicleSelect>(this), method](Args... args) {
        if (UIVehicleSelect* window = self.Get()) {
            (window->*method)(args...);
        }
    };
}

void UIVehicleSelect::Awake() {
    engine::World& world = GetWorld();
    // Any of these three may be absent. Without a loading panel the switch runs on and shows no
    // progress; Start reports a missing manager or popup.
    downloadManager_ = DownloadManager::Instance(world);
    loading_ = world.FindObjectOfType<UILoadingPanel>();
    popup_ = world.FindObjectOfType<UIPopup>();
}

void UIVehicleSelect::OnEnable() {
    if (closeButton_) {
        // With an empty yard the close button is hidden, since there is no vehicle to go back to.
        closeButton_->SetActive(ProgressController::Vehicle(GetWorld()) != nullptr);
    }
}

void UIVehicleSelect::Start() {
    for (const auto& category : vehicleCategories_) {
        // The categories are bound before the services are checked, and one missing category does
        // not keep the others from being bound.
        if (engine::IsWired(*this, category.Get(),
                            "a category: build the window with VehicleSelectBuilder")) {
            Listen(category->OnVehicleSelect, &UIVehicleSelect::OnVehicleSelect);
        }
    }
    if (downloadManager_ == nullptr || popup_ == nullptr) {
        GetWorld().GetLog().Error(
                "UIVehicleSelect: no download manager or popup among the loaded scenes; load the "
                "start-up scene with a content source first");
        HideLoading();
        return;
    }
    // A count of 1 is taken to mean that TIGER is the open vehicle; the code does not look which
    // one it is. The yard then gets it at once, without the size query. With 0, or with 2 or more,
    // the window stays open for a pick and only the loading screen goes.
    if (CountOpenVehicles(GetWorld()) == 1) {
        SetVehicle(*GameDesign::VEHICLES_BY_TYPE().at(VehicleType::TIGER));
    } else {
        HideLoading();
    }
}

void UIVehicleSelect::ShowAnOpenVehicle() {
    const Vehicle* shown = ProgressController::Vehicle(GetWorld());
    if (shown == nullptr) {
        return;
    }
    const VehicleModelMap& models = VehicleModelsManager::Instance(GetWorld())->VehicleModels();
    // A standing vehicle whose model is locked is replaced through the ordinary pick, so a switch
    // already pending makes this call do nothing but log.
    if (!models.At(shown->VehicleType()).isOpen) {
        OnVehicleSelect(*GameDesign::VEHICLES_BY_TYPE().at(VehicleType::TIGER));
    }
}

void UIVehicleSelect::OnVehicleSelect(const VehicleGameDesign& vehicleGameDesign) {
    // target_ must not change while answers for it are outstanding, as they are matched against
    // its content key. It is not null here, because it is set before any switch begins.
    if (IsSwitchPending()) {
        GetWorld().GetLog().Info("UIVehicleSelect: the pick of the " +
                                 std::string(vehicleGameDesign.Name()) +
                                 " is ignored while the switch to the " +
                                 std::string(target_->Name()) + " is under way");
        return;
    }
    // Picking the vehicle that already stands there downloads nothing and leaves it untouched.
    if (IsPresent(vehicleGameDesign.VehicleType())) {
        Close();
        return;
    }
    // Set before TargetKey is called, which derives the key from it.
    target_ = &vehicleGameDesign;
    BeginSwitch(Switch::AskingSize);
    const std::string contentKey = TargetKey();
    if (contentKey.empty() || downloadManager_ == nullptr) {
        GetWorld().GetLog().Error("UIVehicleSelect: the " + std::string(target_->Name()) +
                                  " has no content record or no download manager to ask; the "
                                  "switch counts as a failed download");
        FailSizeQuery();
        return;
    }
    // The answer may come inside this call; the switch already waits for it.
    downloadManager_->GetRequiredDownloadSize(
            contentKey, WhileAlive(&UIVehicleSelect::OnGetVehicleDownloadSizeComplete),
            WhileAlive(&UIVehicleSelect::OnGetVehicleDownloadSizeError));
}

void UIVehicleSelect::OnGetVehicleDownloadSizeComplete(const std::string& contentKey,
                                                       int64_t downloadSize) {
    // Past this check target_ is known to be set and to own the key, so it can be dereferenced
    // below.
    if (!IsAwaited(Switch::AskingSize, contentKey, "download size")) {
        return;
    }
    if (downloadSize < 0) {
        GetWorld().GetLog().Error("UIVehicleSelect: the download size of \"" + contentKey +
                                  "\" is negative; the query counts as failed");
        FailSizeQuery();
        return;
    }
    if (loading_ != nullptr) {
        loading_->SetProgress(0, UILoadingPanel::Animate::No);
        GetWorld().GetLog().Info("OnGetVehicleDownloadSizeComplete: download size" +
                                 std::to_string(downloadSize));
        // A size of 0 means nothing has to be fetched: the general loading screen shows and no
        // download start is reported. Any larger size, say 5000, shows the content loading screen
        // and raises the event.
        if (downloadSize != 0) {
            loading_->ShowContentLoading();
        } else {
            loading_->ShowGeneralLoading();
        }
    }
    ResetCamera();
    if (downloadSize != 0) {
        AnalyticsEvents::download_start_vehicle_X.Raise(contentKey);
    }
    // Only now does the old vehicle go; until the size is known it stays in the yard.
    SetVehicle(*target_);
}

void UIVehicleSelect::OnGetVehicleDownloadSizeError(const std::string& contentKey) {
    if (IsAwaited(Switch::AskingSize, contentKey, "download size error")) {
        FailSizeQuery();
    }
}

// Ends the size step as a failure, with the progress bar back at 0. The retry does not ask for the
// size again but goes straight to SetVehicle.
void UIVehicleSelect::FailSizeQuery() {
    if (loading_ != nullptr) {
        loading_->SetProgress(0, UILoadingPanel::Animate::No);
        loading_->ShowContentLoading();
    }
    // The old vehicle still stands: the retry makes the whole switch, not the download alone.
    FailSwitch([this] {
        ResetCamera();
        SetVehicle(*target_);
    });
}

void UIVehicleSelect::SetVehicle(const VehicleGameDesign& vehicleGameDesign) {
    target_ = &vehicleGameDesign;
    // The old vehicle goes before the download starts, so the yard is empty while it runs and
    // stays empty if it fails.
    DestroyOldVehicle(GetWorld());
    // Must come before DownloadVehicle, which can fail within the call and set the step to Failed;
    // in the reverse order that would be overwritten with Downloading, and an immediate answer
    // would be turned away as not awaited.
    BeginSwitch(Switch::Downloading);
    DownloadVehicle(vehicleGameDesign.VehicleType());
    Close();
}

void UIVehicleSelect::DownloadVehicle(VehicleType vehicleType) {
    const VehicleContentHolder* record = FindRecord(vehicleType);
    // A missing record takes the same way as a failed download, so the player gets the retry popup
    // instead of a loading screen without end.
    if (record == nullptr) {
        GetWorld().GetLog().Error("UIVehicleSelect: no content record for " +
                                  std::string(VehicleTypeName(vehicleType)) +
                                  "; the download counts as failed");
        FailDownload();
        return;
    }
    DownloadContent(std::string(record->contentKey));
}

void UIVehicleSelect::DownloadContent(const std::string& contentKey) {
    if (downloadManager_ == nullptr) {
        GetWorld().GetLog().Error("UIVehicleSelect: no download manager for \"" + contentKey +
                                  "\"; the download counts as failed");
        FailDownload();
        return;
    }
    // The success callback receives the vehicle but no key, so the lambda carries the key along
    // for IsAwaited. The error callback is given the key as an argument.
    downloadManager_->DownloadAsync<Vehicle>(
            contentKey,
            [self = engine::ObjectRef<UIVehicleSelect>(this),
             contentKey](Vehicle& vehicleTemplate) {
                UIVehicleSelect* window = self.Get();
                if (window != nullptr &&
                    window->IsAwaited(Switch::Downloading, contentKey, "downloaded vehicle")) {
                    window->OnVehicleDownloaded(vehicleTemplate);
                }
            },
            WhileAlive(&UIVehicleSelect::OnVehicleDownloadProgress),
            WhileAlive(&UIVehicleSelect::OnVehicleDownloadFailed));
}

void UIVehicleSelect::OnVehicleDownloadProgress(float progress) {
    // Progress comes without a key, so only the step can be checked; reports that arrive after a
    // failure or after the end are dropped.
    if (loading_ != nullptr && switch_ == Switch::Downloading) {
        loading_->SetProgress(progress, UILoadingPanel::Animate::Yes);
    }
}

void UIVehicleSelect::OnVehicleDownloaded(const Vehicle& vehicleTemplate) {
    // Repeats the step check for calls that do not come through the download callback. The lines
    // below rely on it, as target_ is set whenever the step is Downloading.
    if (switch_ != Switch::Downloading) {
        GetWorld().GetLog().Warning(
                "UIVehicleSelect: a downloaded vehicle came when none was awaited; ignored");
        return;
    }
    // The downloaded vehicle is not placed itself; what gets instantiated is the template that
    // belongs to it.
    const engine::ObjectTemplate* recipe = ContentTemplate::Of(vehicleTemplate);
    if (recipe == nullptr || recipe->IsEmpty()) {
        GetWorld().GetLog().Error("UIVehicleSelect: the content of the " +
                                  std::string(target_->Name()) +
                                  " holds no vehicle template; the download counts as failed");
        FailDownload();
        return;
    }
    PlaceVehicle(*recipe);
}

void UIVehicleSelect::OnVehicleDownloadFailed(const std::string& contentKey) {
    if (IsAwaited(Switch::Downloading, contentKey, "download error")) {
        FailDownload();
    }
}

void UIVehicleSelect::FailDownload() {
    FailSwitch([this] {
        // The yard is already empty, so the retry repeats the download alone. It has to leave the
        // Failed step first, or IsAwaited would reject the new answer.
        BeginSwitch(Switch::Downloading);
        DownloadVehicle(target_->VehicleType());
    });
}

void UIVehicleSelect::FailSwitch(std::function<void()> retry) {
    // Set before the popup shows, so that late answers of the failed attempt are ignored. target_
    // is kept, because the retry reads it.
    switch_ = Switch::Failed;
    if (popup_ == nullptr) {
        GetWorld().GetLog().Error(
                "UIVehicleSelect: no popup to ask for a retry; load the start-up scene first");
        return;
    }
    popup_->Show(std::string(DOWNLOAD_FAILED_MESSAGE),
                 [self = engine::ObjectRef<UIVehicleSelect>(this), retry = std::move(retry)] {
                     // The retry functions capture a bare this, so they may run only while the
                     // window still exists.
                     if (self.Get() != nullptr) {
                         retry();
                     }
                 });
}

// Whatever stands in the yard goes first, so that the yard never holds two vehicles, however the
// switch came here.
void UIVehicleSelect::PlaceVehicle(const engine::ObjectTemplate& recipe) {
    engine::World& world = GetWorld();
    DestroyOldVehicle(world);
    engine::GameObject* root = nullptr;
    // An exception while the vehicle is being made becomes a failed download with a retry, instead
    // of leaving the switch pending.
    try {
        root = &world.Instantiate(recipe, vehicleParent_);
    } catch (const std::exception& error) {
        world.GetLog().Error("UIVehicleSelect: the " + std::string(target_->Name()) +
                             " could not be made (" + error.what() +
                             "); the download counts as failed");
        FailDownload();
        return;
    }
    auto* vehicle = root->GetComponent<Vehicle>();
    if (vehicle == nullptr) {
        // Deactivated first so that the useless object is out of play at once, whenever its
        // destruction takes effect.
        root->SetActive(false);
        world.Destroy(*root);
        world.GetLog().Error("UIVehicleSelect: the template of the " +
                             std::string(target_->Name()) +
                             " makes no Vehicle; the download counts as failed");
        FailDownload();
        return;
    }
    HideLoading();
    // The switch ends before the shops and the tutorial hear of the vehicle, so whatever they set
    // off finds the entries unlocked.
    EndSwitch();
    ShowInShopsAndTutorial(*vehicle);
}

void UIVehicleSelect::ShowInShopsAndTutorial(Vehicle& vehicle) {
    // Each receiver is checked on its own, so a missing one is reported without keeping the
    // vehicle from the others. The tutorial comes last, when the shops have their vehicle.
    if (engine::IsWired(*this, buildShop_.Get(),
                        "the build shop: build the window with VehicleSelectBuilder")) {
        buildShop_->SetVehicle(vehicle);
    }
    if (engine::IsWired(*this, upgradeShop_.Get(),
                        "the upgrade shop: build the window with VehicleSelectBuilder")) {
        upgradeShop_->SetVehicle(vehicle);
    }
    if (engine::IsWired(*this, tutorial_.Get(),
                        "the tutorial: hand it to the window with SetTutorial")) {
        tutorial_->CheckTutorialStart();
    }
}

void UIVehicleSelect::DestroyOldVehicle(engine::World& world) {
    // Inactive vehicles are searched for too, so a hidden one does not stay behind. The loop
    // clears all it finds, and an empty yard is fine.
    for (Vehicle* vehicle : world.FindObjectsOfType<Vehicle>(engine::IncludeInactive::Yes)) {
        vehicle->GetGameObject().SetActive(false);
        world.Destroy(vehicle->GetGameObject());
    }
}

void UIVehicleSelect::HideLoading() {
    if (loading_ != nullptr) {
        // The bar jumps to full without animation, so it reads as finished during the delay before
        // the panel hides.
        loading_->SetProgress(1, UILoadingPanel::Animate::No);
        loading_->HideAllLoadingAfterDelay();
    }
}

const VehicleContentHolder* UIVehicleSelect::FindRecord(VehicleType vehicleType) const {
    const auto found = std::find_if(vehicleContents_.begin(), vehicleContents_.end(),
                                    [vehicleType](const VehicleContentHolder& record) {
                                        return record.vehicleType == vehicleType;
                                    });
    // The first record of a type wins if there are several. The pointer leads into
    // vehicleContents_, so it must not be kept across a change of that container.
    return found != vehicleContents_.end() ? &*found : nullptr;
}

std::string UIVehicleSelect::TargetKey() const {
    const VehicleContentHolder* record =
            target_ != nullptr ? FindRecord(target_->VehicleType()) : nullptr;
    // An empty key stands for no target as well as for no record; OnVehicleSelect treats it as a
    // failure before any query is made.
    return record != nullptr ? record->contentKey : std::string();
}

bool UIVehicleSelect::IsAwaited(Switch step, const std::string& contentKey,
                                std::string_view answer) const {
    // Both must fit: a size answer that comes during the download step is dropped, and so is one
    // for a key other than the target's.
    if (switch_ == step && contentKey == TargetKey()) {
        return true;
    }
    GetWorld().GetLog().Warning("UIVehicleSelect: a " + std::string(answer) + " for \"" +
                                contentKey + "\" came when none was awaited; ignored");
    return false;
}

bool UIVehicleSelect::IsPresent(VehicleType vehicleType) const {
    const Vehicle* shown = ProgressController::Vehicle(GetWorld());
    return shown != nullptr && shown->VehicleType() == vehicleType;
}

void UIVehicleSelect::BeginSwitch(Switch step) {
    // Called again as one switch moves from the size query to the download; locking the entries
    // twice changes nothing.
    switch_ = step;
    for (const auto& category : vehicleCategories_) {
        if (category) {
            category->SetInteractable(false);
        }
    }
}

void UIVehicleSelect::EndSwitch() {
    // target_ stays set after the switch; with the step at None, IsAwaited lets no answer through
    // to use it.
    switch_ = Switch::None;
    for (const auto& category : vehicleCategories_) {
        if (category) {
            category->SetInteractable(true);
        }
    }
}

void UIVehicleSelect::ResetCamera() {
    if (NewCameraController* camera = NewCameraController::Singleton(GetWorld())) {
        camera->ResetToDefaultPosition();
    }
}

void UIVehicleSelect::Close() {
    // Hides the window without destroying it, so a download under way can still finish and place
    // its vehicle.
    GetGameObject().SetActive(false);
}

}  // namespace tankyard
