#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/CrystalsController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AudioManager.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"
#include "ui/wheel/Prize.h"
#include "ui/wheel/PrizeSelector.h"
#include "ui/wheel/SpinTween.h"

namespace tankyard {

class ProductionBoostController;
class UserBoost;

// The prize wheel: a spin is free while free spins are left, else it costs crystals or a
// rewarded video. Each spin picks its prize at once and pays it at once, so that quitting while
// the wheel turns loses nothing; the turn, the reward sound, the animation and the analytics
// event follow when the wheel stops on that prize.
//
// The component sits on an object that is always active, so that the daily rewards and the save
// can give free spins while the window is closed.
class UIRoulette final : public engine::Component {
public:
    static constexpr int START_FREE_SPINS = 1;
    static constexpr const char* SPIN_SOUND = "WheelSpinSound";
    static constexpr const char* REWARD_SOUND = "WheelRewardSound";

    // All set by BuildWheel before the wheel starts; the objects must live as long as it.
    void SetPrizes(std::vector<Prize> prizes) { prizes_ = std::move(prizes); }
    void SetArrow(engine::GameObject* arrow) { arrow_ = arrow; }
    void SetTimings(const SpinTween::Timings& timings) { timings_ = timings; }
    void SetSpinCost(int cost) { spinCost_ = cost; }
    void SetCostText(engine::Text* text) { costText_ = text; }
    void SetSpinButton(engine::Button* button) { spinButton_ = button; }
    void SetBuySpinButton(engine::Button* button) { buySpinButton_ = button; }
    void SetWatchAdButton(UIWatchAdButton* button) { watchAdButton_ = button; }
    void SetShopWindow(engine::GameObject* window) { shopWindow_ = window; }
    void SetReceiveTimeWarpWindow(UITimeWarpReceiveWindow* window) { receiveWindow_ = window; }
    void SetFreeIcon(engine::GameObject* icon) { freeIcon_ = icon; }
    void SetFreeSpinsRoot(engine::GameObject* root) { freeSpinsRoot_ = root; }
    void SetFreeSpinsText(engine::Text* text) { freeSpinsText_ = text; }
    // The reward animations of the x2, x4 and x6 boost prizes, in that order.
    void SetBoostAnimations(std::array<engine::GameObject*, 3> animations);
    void SetCrystalsAnimation(engine::GameObject* animation) { crystalsAnimation_ = animation; }
    // Fixes the picks from now on, for a test or a replay; without it the wheel seeds from the
    // device's random source when it starts.
    void SetSeed(std::uint32_t seed);

    [[nodiscard]] const std::vector<Prize>& Prizes() const { return prizes_; }
    [[nodiscard]] int SpinCost() const { return spinCost_; }
    [[nodiscard]] int FreeSpins() const { return freeSpins_; }
    // Stores the count, a negative one as 0, and refreshes the controls; the daily rewards and
    // the save use it.
    void SetFreeSpins(int spins);
    // Adds spins, saturating instead of wrapping.
    void AddFreeSpins(int spins);
    // The wheel's current turn in degrees, counter-clockwise.
    [[nodiscard]] float ArrowAngle() const { return arrowAngle_; }
    // Spins still turning.
    [[nodiscard]] std::size_t SpinsInFlight() const { return spins_.size(); }
    [[nodiscard]] bool CanSpin() const { return selector_.has_value() && selector_->CanPick(); }

    // The free control: does nothing without a free spin left.
    void OnFreeSpinClick();
    // The crystal control: opens the shop window when the crystals are short.
    void OnBuyClick();
    void OnAdWatched();
    // Shows the free control while free spins are left, else the crystal and the video control.
    void UpdateVisuals();

    // The wheel's short boost of this id; none when the catalogue has no such boost.
    [[nodiscard]] const UserBoost* GetBoost(unsigned boostId) const;

protected:
    void Start() override;
    // Turns the wheel by every spin in flight and finishes the spins that have stopped.
    void Update() override;

private:
    struct SpinInFlight {
        SpinTween tween;
        float elapsed = 0;
        std::size_t prizeIndex = 0;
    };

    [[nodiscard]] bool IsWiredUp() const;
    void BuildSelector();
    void Spin();
    [[nodiscard]] float FinalTurnTowards(const Prize& prize) const;
    void Grant(const Prize& prize);
    void OnSpinComplete(const Prize& prize);
    void Replay(engine::GameObject* animation);
    void SetArrowAngle(float degrees);
    [[nodiscard]] static std::string PrizeEventText(const Prize& prize);

    std::vector<Prize> prizes_;
    engine::ObjectRef<engine::GameObject> arrow_;
    SpinTween::Timings timings_;
    int spinCost_ = 0;
    engine::ObjectRef<engine::Text> costText_;
    engine::ObjectRef<engine::Button> spinButton_;
    engine::ObjectRef<engine::Button> buySpinButton_;
    engine::ObjectRef<UIWatchAdButton> watchAdButton_;
    engine::ObjectRef<engine::GameObject> shopWindow_;
    engine::ObjectRef<UITimeWarpReceiveWindow> receiveWindow_;
    engine::ObjectRef<engine::GameObject> freeIcon_;
    engine::ObjectRef<engine::GameObject> freeSpinsRoot_;
    engine::ObjectRef<engine::Text> freeSpinsText_;
    std::array<engine::ObjectRef<engine::GameObject>, 3> boostAnimations_;
    engine::ObjectRef<engine::GameObject> crystalsAnimation_;
    engine::ObjectRef<CrystalsController> crystalsController_;
    engine::ObjectRef<AudioManager> audioManager_;
    ProductionBoostController* boostController_ = nullptr;
    std::optional<std::uint32_t> seed_;
    std::optional<PrizeSelector> selector_;
    std::vector<SpinInFlight> spins_;
    // The turn of the spins that have stopped, to which those in flight add theirs.
    float restingAngle_ = 0;
    float arrowAngle_ = 0;
    int freeSpins_ = START_FREE_SPINS;
    // Whether Start found every reference; a release build keeps the wheel inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
