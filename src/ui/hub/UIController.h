#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tankyard {

class MoneyController;
class ProgressController;

// The hub texts of the main screen: the build progress of the shown vehicle, the clicker
// button with the cash one tap pays, and the production per second. The texts are refreshed
// every frame and on request (after a purchase, a prestige or a reset).
class UIController final : public engine::Component {
public:
    // Set by BuildHub before the hub starts.
    void SetProgressText(engine::Text* text) { progressText_ = text; }
    void SetProductionText(engine::Text* text) { productionText_ = text; }
    void SetClickerButtonText(engine::Text* text) { clickerButtonText_ = text; }
    void SetClickerButton(engine::Button* button) { clickerButton_ = button; }

    // The clicker button, which the tutorial points at.
    [[nodiscard]] engine::Button* ClickerButton() const { return clickerButton_.Get(); }

    // Progress "52%", clicker "$100" and production "1.5K / sec", in this order. Does nothing
    // until the hub has started with everything it needs.
    void UpdateUI();
    // One tap of the clicker button.
    void OnClickerButtonClick();

protected:
    // Finds the money and progress controllers of the loaded scenes and binds the clicker.
    void Start() override;
    void Update() override { UpdateUI(); }

private:
    [[nodiscard]] bool IsWiredUp() const;

    engine::ObjectRef<engine::Text> progressText_;
    engine::ObjectRef<engine::Text> productionText_;
    engine::ObjectRef<engine::Text> clickerButtonText_;
    engine::ObjectRef<engine::Button> clickerButton_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<ProgressController> progressController_;
    // Whether Start found every reference; a release build keeps running without the hub texts.
    bool wired_ = false;
};

}  // namespace tankyard
