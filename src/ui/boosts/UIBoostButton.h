#pragma once

#include <string_view>

#include "economy/Boost.h"
#include "economy/InventoryBoost.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "ui/boosts/UIBoostIconSelector.h"

namespace tankyard {

class AudioManager;
class CrystalsController;
class ProductionBoostController;

// One inventory boost in the boost panel: its icon, multiplier, duration, stock and price, a use
// button while the stock lasts, a buy button (crystals) when it is out, and a countdown while the
// boost runs. The button follows the controller's stock and table once a frame, and every tap
// checks the stock or the crystals again, because two taps can arrive in one frame.
class UIBoostButton final : public engine::Component {
public:
    static constexpr std::string_view USE_SOUND = "BoostUseSound";
    // Only the free boost, the one with this multiplier, ever shows the unusable look: the others
    // can always be bought.
    static constexpr int MAX_MULTIPLIER_WITH_UNUSABLE_LOOK = 2;

    // All set by BuildBoosts before the button starts; the widgets must live as long as it.
    // Shown while the stock is above 0, with the stock in the count text.
    void SetCountRoot(engine::GameObject* root) { countRoot_ = root; }
    void SetCountText(engine::Text* text) { countText_ = text; }
    void SetMultiplierText(engine::Text* text) { multiplierText_ = text; }
    void SetDurationText(engine::Text* text) { durationText_ = text; }
    // Bound to OnUseButtonClick and OnBuyButtonClick when the button starts.
    void SetUseButton(engine::Button* button) { useButton_ = button; }
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }
    void SetCostText(engine::Text* text) { costText_ = text; }
    void SetTimeLeftText(engine::Text* text) { timeLeftText_ = text; }
    void SetTimeLeftProgress(engine::ProgressBar* bar) { timeLeftProgress_ = bar; }
    void SetIconSelector(UIBoostIconSelector* selector) { iconSelector_ = selector; }
    // Opened when a purchase finds too few crystals.
    void SetShopWindow(engine::GameObject* window) { shopWindow_ = window; }
    void SetEnabledRoot(engine::GameObject* root) { enabledRoot_ = root; }
    void SetDisabledRoot(engine::GameObject* root) { disabledRoot_ = root; }

    // The inventory boost of the world's ProductionBoostController that the button stands for;
    // the controller lives as long as the world, so the boost outlives the button.
    void SetBoost(InventoryBoost& boost);
    [[nodiscard]] InventoryBoost* GetBoost() const { return boost_; }

    [[nodiscard]] const Decimal& BoostMultiplier() const { return boostMultiplier_; }
    // Selects the icon and shows "x" and the multiplier: "x2".
    void SetBoostMultiplier(const Decimal& multiplier);
    [[nodiscard]] Duration BoostDuration() const { return boostDuration_; }
    // Shows the duration in short units: "5m".
    void SetBoostDuration(Duration duration);
    // The stock as last shown.
    [[nodiscard]] int Count() const { return count_; }
    void SetCount(int count);
    // Whether the button looks usable: its boost runs or is in stock.
    [[nodiscard]] bool IsUsable() const { return usable_; }
    void SetUsable(bool usable);

    // Starts or extends the boost with one from the stock; a tap without stock does nothing.
    void OnUseButtonClick();
    // Buys one for crystals, or opens the shop window when they are short.
    void OnBuyButtonClick();

protected:
    // Finds the boost controller, the crystals and the audio manager in the loaded scenes and
    // binds both buttons.
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void ShowBoost();
    void ShowButtons();
    // The countdown of the running boost `entry`, or nothing when it does not run.
    void ShowTimeLeft(bool active, const Boost& entry);
    [[nodiscard]] bool HasUnusableLook() const;

    engine::ObjectRef<engine::GameObject> countRoot_;
    engine::ObjectRef<engine::Text> countText_;
    engine::ObjectRef<engine::Text> multiplierText_;
    engine::ObjectRef<engine::Text> durationText_;
    engine::ObjectRef<engine::Button> useButton_;
    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<engine::Text> costText_;
    engine::ObjectRef<engine::Text> timeLeftText_;
    engine::ObjectRef<engine::ProgressBar> timeLeftProgress_;
    engine::ObjectRef<UIBoostIconSelector> iconSelector_;
    engine::ObjectRef<engine::GameObject> shopWindow_;
    engine::ObjectRef<engine::GameObject> enabledRoot_;
    engine::ObjectRef<engine::GameObject> disabledRoot_;
    engine::ObjectRef<ProductionBoostController> boostController_;
    engine::ObjectRef<CrystalsController> crystalsController_;
    engine::ObjectRef<AudioManager> audioManager_;
    InventoryBoost* boost_ = nullptr;
    Decimal boostMultiplier_;
    Duration boostDuration_{0};
    int count_ = 0;
    bool usable_ = false;
    // Whether Start found every reference; a release build keeps the button inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
