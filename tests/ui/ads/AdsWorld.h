#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameScene.h"
#include "services/RecordingAttributionService.h"
#include "services/ScriptedRewardedVideoService.h"
#include "support/LoadStartupScene.h"
#include "ui/ads/AdsBuilder.h"
#include "ui/ads/AdsCallbacks.h"
#include "ui/ads/AdsPaths.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/common/Placement.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubPaths.h"
#include "ui/loading/LoadingBuilder.h"

namespace tankyard::testing {

// Stands in for a screen that offers a reward for a video, with no rules of its own about the
// reward: a UIWatchAdButton, whose click and reward it counts.
class RewardRow final : public engine::Component {
public:
    explicit RewardRow(UIWatchAdButton& watchButton) : watchButton_(&watchButton) {}

    int clicks = 0;
    int rewards = 0;

protected:
    void Start() override {
        Listen(watchButton_->OnClick, &RewardRow::CountClick);
        Listen(watchButton_->OnAdWatched, &RewardRow::CountReward);
    }

private:
    void CountClick() { ++clicks; }
    void CountReward() { ++rewards; }

    UIWatchAdButton* watchButton_;
};

// Stands in for the offline earnings screen's application-pause handler.
class PauseProbe final : public engine::Component {
public:
    int pauses = 0;

protected:
    void OnApplicationPause(bool /*paused*/) override { ++pauses; }
};

// One run of the game scene after the start-up scene, with its videos from the scripted double
// or from the game's own stand-in, operated by object path as the player would. Every frame
// first waits for the double's threads to have posted what they were sent to post, so a test
// knows what the frame reads. A pause probe is the broker's application-pause handler.
class AdsWorld {
public:
    using Script = ScriptedRewardedVideoService::VideoScript;
    using Delivery = ScriptedRewardedVideoService::Delivery;

    explicit AdsWorld(std::vector<Script> scripts, Delivery delivery = Delivery::InTheCall)
        : videos(std::make_unique<ScriptedRewardedVideoService>(std::move(scripts), delivery)) {
        Load({.settings = SETTINGS, .service = videos.get()});
    }

    explicit AdsWorld(StandInRewardedVideoService::Behaviour standIn) {
        Load({.settings = SETTINGS, .standIn = standIn});
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            if (videos) {
                videos->WaitForPostedNotices();
            }
            headless.Step();
        }
    }

    void StepSeconds(double seconds) {
        const double end = Seconds() + seconds;
        while (Seconds() < end) {
            Step();
        }
    }

    [[nodiscard]] double Seconds() { return headless.GetWorld().GetTime().ElapsedSeconds(); }

    // A watch button named `name` on the game's canvas, started.
    RewardRow& AddRewardRow(const std::string& name,
                            const Placement& placement = Pin(Anchor::CENTER, {0, 200}, {300, 80})) {
        engine::GameObject& canvas = automation.Find(CANVAS_ROOT);
        engine::GameObject& button =
                LabelledButton(canvas, name, placement, "Watch video", 24).button.GetGameObject();
        auto& row = button.AddComponent<RewardRow>(button.AddComponent<UIWatchAdButton>());
        Step();
        return row;
    }

    [[nodiscard]] bool IsUp(std::string_view path) const {
        return automation.Find(path).ActiveInHierarchy();
    }
    [[nodiscard]] bool BlockerIsUp() const { return IsUp(AdsPaths::INPUT_BLOCKER); }
    [[nodiscard]] bool PopupIsUp() const { return IsUp(LoadingBuilder::POPUP_WINDOW); }
    // Whether a tap on the hub's clicker would reach it, or something above takes it.
    [[nodiscard]] bool ClickerIsReachable() {
        return ui.HitTest(automation.CenterOf(HubPaths::CLICKER_BUTTON)) ==
               &automation.Find(HubPaths::CLICKER_BUTTON);
    }

    // The ad_ events recorded, in order.
    [[nodiscard]] std::vector<RecordingAttributionService::RecordedEvent> AdEvents() const {
        std::vector<RecordingAttributionService::RecordedEvent> events;
        for (const auto& event : attribution.Events()) {
            if (event.name.starts_with("ad_")) {
                events.push_back(event);
            }
        }
        return events;
    }

    [[nodiscard]] bool Logged(std::string_view text) {
        for (const engine::LogEntry& entry : headless.GetLogSink().Entries()) {
            if (entry.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] AdsCallbacks& Callbacks() { return AdsCallbacks::Instance(headless.GetWorld()); }

    static inline const AdsSettings SETTINGS{
            .applicationId = "TankyardStudio~0123456789",
            .rewardedVideoUnitId = "TankyardStudio/9876543210",
    };

    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    RecordingAttributionService attribution;
    // Before the world, which keeps using it until it is gone.
    std::unique_ptr<ScriptedRewardedVideoService> videos;
    engine::HeadlessWorld headless;
    engine::UiSystem ui{headless.GetWorld()};
    engine::UiAutomation automation{ui, [this] {
                                        Step();
                                    }};
    PauseProbe* pauseProbe = nullptr;

private:
    void Load(const AdsOptions& ads) {
        LoadStartupScene(headless, {.attribution = &attribution,
                                    .attributionSettings = {"developer-key", "Analytics"}});
        GameScene::Register(headless.GetWorld(), {store, backup, ads});
        headless.LoadScene(GameScene::NAME);
        pauseProbe =
                &automation.Find(CANVAS_ROOT).CreateChild("PauseProbe").AddComponent<PauseProbe>();
        Callbacks().SetAppPause(pauseProbe);
    }
};

}  // namespace tankyard::testing
