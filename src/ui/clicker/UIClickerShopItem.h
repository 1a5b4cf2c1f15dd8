#pragma once

#include "design/GameDesign.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/BigInteger.h"

namespace tankyard {

class AudioManager;
class MoneyController;

// The clicker row of the upgrade shop: raises the cash a tap of the clicker pays, one step of
// GameDesign::CLICKER at a time. The next step is the first row of the table whose production
// exceeds the current one; a row with a price is bought with cash, a row without one is granted
// for a rewarded video. Once the production reaches the table's last row, the row hides itself.
//
// The video itself is not the row's business: the ad button is a plain button whose owner asks
// for the video on its click and calls OnAdVideoSuccess with the reward.
class UIClickerShopItem final : public engine::Component {
public:
    // All set by ClickerShopItemTemplate before the row awakes; the widgets must live as long as
    // the row.
    void SetIncreaseText(engine::Text* text) { increaseText_ = text; }
    void SetPriceText(engine::Text* text) { priceText_ = text; }
    void SetCurrentProductionText(engine::Text* text) { currentProductionText_ = text; }
    // Bound to OnBuyButtonClick when the row awakes.
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }
    // Shown instead of the buy button on a video step; its video's reward calls
    // OnAdVideoSuccess (ClickerShopItemTemplate puts a UIWatchAdButton on it).
    void SetAdButton(engine::Button* button) { adButton_ = button; }

    // The next step's price, 0 for a video step; 0 when the last step is bought.
    [[nodiscard]] BigInteger NextClickerPrice() const;
    // The clicker production after the next step; 0 when the last step is bought.
    [[nodiscard]] BigInteger NextClickerProduction() const;
    [[nodiscard]] bool LastClickerBought() const { return lastClickerBought_; }

    // Finds the next step and refreshes every text and both buttons; shows the row unless the
    // last step is bought. The upgrade shop calls it when it refreshes its rows.
    void UpdateVisuals();
    // Buys the next step for cash, when it is sold for cash and the balance covers its price.
    void OnBuyButtonClick();
    // The video's reward: grants the next step when it is a video step.
    void OnAdVideoSuccess();
    // Hides the row for good and switches both buttons off.
    void OnLastClickerBought();

protected:
    // Finds the money controller and the audio manager in the loaded scenes and binds the buy
    // button, so that the shop that makes the row can refresh it at once.
    void Awake() override;
    // Shows the next step.
    void Start() override;
    // The buy button is interactable exactly while the balance covers the next price.
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] bool IsVideoStep() const;
    // The position of the next step in GameDesign::CLICKER, counted from 1.
    [[nodiscard]] int NextStepNumber() const;
    void ShowNextStep();

    engine::ObjectRef<engine::Text> increaseText_;
    engine::ObjectRef<engine::Text> priceText_;
    engine::ObjectRef<engine::Text> currentProductionText_;
    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<engine::Button> adButton_;
    engine::ObjectRef<AudioManager> audioManager_;
    engine::ObjectRef<MoneyController> moneyController_;
    // The next step, a row of GameDesign::CLICKER; none once the last step is bought.
    const GameDesign::ClickerLevel* nextClickerData_ = nullptr;
    bool lastClickerBought_ = false;
    // Whether Awake found every reference; a release build keeps the row inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
