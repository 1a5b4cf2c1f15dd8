#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

class CrystalsController;

// One crystal offer of the time-warp window: a warp of a fixed number of seconds for a fixed
// price. Each time it is shown it computes the warp's cash and keeps it; a purchase hands that
// amount to the receive window.
class UIBuyTimeWarpButton final : public engine::Component {
public:
    // All set by BuildTimeWarp before the offer starts; the widgets must live as long as it.
    void SetWarpSeconds(int seconds) { warpSeconds_ = seconds; }
    void SetCost(int crystals) { cost_ = crystals; }
    void SetDurationText(engine::Text* text) { durationText_ = text; }
    void SetReceiveText(engine::Text* text) { receiveText_ = text; }
    void SetCostText(engine::Text* text) { costText_ = text; }
    // Bound to OnBuyButtonClick when the offer starts.
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }
    void SetReceiveTimeWarpWindow(UITimeWarpReceiveWindow* window) { receiveWindow_ = window; }
    // Opened when a purchase finds too few crystals.
    void SetShopWindow(engine::GameObject* window) { shopWindow_ = window; }

    [[nodiscard]] int WarpSeconds() const { return warpSeconds_; }
    [[nodiscard]] int Cost() const { return cost_; }
    // The amount on offer, as computed when the offer was last shown.
    [[nodiscard]] const BigNumber& Earnings() const { return earnings_; }

    // Buys the warp, or opens the shop window when the crystals are short.
    void OnBuyButtonClick();

protected:
    void OnEnable() override;
    // Finds the crystals in the loaded scenes, shows the duration and the price and binds the
    // button.
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;

    int warpSeconds_ = 0;
    int cost_ = 0;
    engine::ObjectRef<engine::Text> durationText_;
    engine::ObjectRef<engine::Text> receiveText_;
    engine::ObjectRef<engine::Text> costText_;
    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<UITimeWarpReceiveWindow> receiveWindow_;
    engine::ObjectRef<engine::GameObject> shopWindow_;
    engine::ObjectRef<CrystalsController> crystalsController_;
    BigNumber earnings_;
    // Whether Start found every reference; a release build keeps the offer inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
