#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/boosts/UIBoostButton.h"

namespace tankyard {

class ProductionBoostController;

// The boost panel: a button per inventory boost, the countdown of the boost that ends last, and
// the free boost. The free boost is given away at first play and then every two days counted from
// the last use of a free boost; between giveaways a rewarded video gives one. Every free boost
// that enters the stock flies as an icon from the giveaway area to the first boost button.
//
// The panel itself sits on an object that is always active, so that the giveaway sign on the hub
// follows the clock while the window is closed.
class UIProductionBoost final : public engine::Component {
public:
    static constexpr Duration FREE_BOOST_GIVEAWAY_TIME = std::chrono::hours(48);

    // Flies each icon for 1 s on an ease-in-out curve from (0, 0) to (1, 1).
    UIProductionBoost();

    [[nodiscard]] float AnimDuration() const { return animDuration_; }
    void SetAnimDuration(float seconds) { animDuration_ = seconds; }
    [[nodiscard]] const engine::Curve& AnimCurve() const { return animCurve_; }
    void SetAnimCurve(const engine::Curve& curve) { animCurve_ = curve; }

    // All set by BuildBoosts before the panel starts; the widgets must live as long as it.
    void SetWatchAdButton(UIWatchAdButton* button) { watchAdButton_ = button; }
    void SetFreeBoostDescription(engine::Text* text) { freeBoostDescription_ = text; }
    void SetFreeBoostGiveawayButton(engine::Button* button) { freeBoostGiveawayButton_ = button; }
    // The image each flying icon is made after, and from where it flies.
    void SetBoostIconSource(engine::Image* image) { boostIconSource_ = image; }
    void SetFreeBoostGiveawaySign(engine::GameObject* sign) { freeBoostGiveawaySign_ = sign; }
    void SetBoostRoot(engine::GameObject* window) { boostRoot_ = window; }
    void SetTimeLeftText(engine::Text* text) { timeLeftText_ = text; }
    void SetTimeLeftProgress(engine::ProgressBar* bar) { timeLeftProgress_ = bar; }
    // In the order of the inventory boosts; buttons beyond the inventory are hidden.
    void SetBoostButtons(std::vector<UIBoostButton*> buttons);

    // When the giveaway was last taken; none before the first. Saved by BoostsSaveKeys.
    [[nodiscard]] const std::optional<Timestamp>& LastFreeBoostGiveawayTime() const {
        return lastFreeBoostGiveawayTime_;
    }
    void SetLastFreeBoostGiveawayTime(std::optional<Timestamp> time) {
        lastFreeBoostGiveawayTime_ = time;
    }

    void OpenBoostWindow();
    void CloseBoostWindow();

    // Never taken; or taken, the free boost used since, and two days passed since that use.
    [[nodiscard]] bool IsFreeBoostAvailable() const;
    // A watched video's free boost.
    void OnAdWatched();
    // Takes the giveaway when it is still available at the tap.
    void OnGiveAwayButtonClick();
    // Sends a fresh icon from the source to the first boost button's icons; without that target
    // there is no flight, and the boost is in the stock all the same.
    void DoIconAnimation();
    void UpdateBoostTimeLeft();

protected:
    // Hands the buttons their boosts and binds the giveaway and the video.
    void Start() override;
    // Shows the giveaway or the video, whichever applies now, and the countdown.
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] ProductionBoostController& BoostController() const;
    [[nodiscard]] Timestamp Now() const;
    [[nodiscard]] engine::GameObject* FlightTarget() const;
    void AddFreeBoost();

    float animDuration_;
    engine::Curve animCurve_;
    engine::ObjectRef<UIWatchAdButton> watchAdButton_;
    engine::ObjectRef<engine::Text> freeBoostDescription_;
    engine::ObjectRef<engine::Button> freeBoostGiveawayButton_;
    engine::ObjectRef<engine::Image> boostIconSource_;
    engine::ObjectRef<engine::GameObject> freeBoostGiveawaySign_;
    engine::ObjectRef<engine::GameObject> boostRoot_;
    engine::ObjectRef<engine::Text> timeLeftText_;
    engine::ObjectRef<engine::ProgressBar> timeLeftProgress_;
    std::vector<engine::ObjectRef<UIBoostButton>> boostButtons_;
    mutable engine::ObjectRef<ProductionBoostController> boostController_;
    std::optional<Timestamp> lastFreeBoostGiveawayTime_;
    // Whether Start found every reference; a release build keeps the panel inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
