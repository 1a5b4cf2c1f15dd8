#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"
#include "ui/common/UIPartIcon.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {

class AudioManager;
class MoneyController;
class UIController;

// One row of the build shop: a part of the shown vehicle with its icon, name, built stages, the
// price of the next purchase and the production one more stage adds; while the part is locked,
// its requirements instead, the met ones in green. A purchase builds BuyAmount() stages (0: as
// many as the cash pays for), spends their price and turns the camera to the part.
//
// The price is checked again at the tap and paid before the stages are granted, so a tap never
// builds what the balance does not cover, however many taps arrive in one frame.
class UIBuildItem final : public engine::Component {
public:
    static constexpr std::string_view BUY_SOUND = "BuyUpgradeSound";
    static constexpr std::string_view COMPLETE_SOUND = "BuyUpgradeCompleteSound";
    static constexpr std::string_view UNLOCK_SOUND = "ItemUnlockSound";
    // Wraps a met requirement.
    static constexpr std::string_view MET_COLOR_OPEN = "<color=#00ff00ff>";
    static constexpr std::string_view MET_COLOR_CLOSE = "</color>";

    // The widgets, set by the row's builder.
    void SetItemIcon(UIPartIcon* icon) { itemIcon_ = icon; }
    void SetPriceText(engine::Text* text) { priceText_ = text; }
    void SetItemNameText(engine::Text* text) { itemNameText_ = text; }
    void SetItemStageText(engine::Text* text) { itemStageText_ = text; }
    void SetAddProductionText(engine::Text* text) { addProductionText_ = text; }
    void SetItemRequirementsText(engine::Text* text) { itemRequirementsText_ = text; }
    void SetItemProgressBar(engine::ProgressBar* bar) { itemProgressBar_ = bar; }
    void SetMaxedOutRoot(engine::GameObject* root) { maxedOutRoot_ = root; }
    void SetOpenAnimation(engine::GameObject* animation) { openAnimation_ = animation; }
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }

    // Raised after each purchase with the stages it built.
    engine::Event<int32_t> OnStagesBought;

    [[nodiscard]] engine::Button* BuyButton() const { return buyButton_.Get(); }
    [[nodiscard]] VehiclePart* Item() const { return item_.Get(); }
    [[nodiscard]] const BigNumber& BuildCost() const { return buildCost_; }
    [[nodiscard]] bool ItemRequirementsMet() const { return itemRequirementsMet_; }

    // Binds the row to a part: its name, requirements, icon and every text.
    void SetItem(VehiclePart& item);
    // In maximum mode, the stages the cash paid for when the row last looked.
    [[nodiscard]] int32_t BuyAmount() const { return buyAmount_; }
    [[nodiscard]] bool InfiniteBuyAmount() const { return infiniteBuyAmount_; }
    // 0 buys as many stages as the cash pays for; the amount and its price are worked out at
    // once, so the row shows and builds the same from the next tap on.
    void SetBuyAmount(int32_t value);

    // Refreshes every text and state from the part.
    void UpdateItem();
    // The purchase; bound to the buy button.
    void OnBuyButtonClick();

    // "<color=#00ff00ff>5 Hull</color> / 10 Turret": the segments of a requirements text whose
    // flag is set, in green. A text without separators is one segment, green with the first flag.
    [[nodiscard]] static std::string ColorRequirements(const std::string& requirementsText,
                                                       const std::vector<bool>& met);

protected:
    // Finds the money controller, the audio manager and the hub and binds the buy button.
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    // In maximum mode: how many stages the cash pays for now, with their price in buildCost_.
    void RecalculateMaxAmount();
    void UpdatePrice();
    void UpdateStage();
    void UpdateProduction();
    void UpdateRequirements();
    // The buy button, stage text, progress bar and production text, or else the requirements.
    void ShowBuyElements(bool shown);
    void ShowFinished();
    void Unlock();
    [[nodiscard]] std::string VehicleName() const;

    engine::ObjectRef<UIPartIcon> itemIcon_;
    engine::ObjectRef<engine::Text> priceText_;
    engine::ObjectRef<engine::Text> itemNameText_;
    engine::ObjectRef<engine::Text> itemStageText_;
    engine::ObjectRef<engine::Text> addProductionText_;
    engine::ObjectRef<engine::Text> itemRequirementsText_;
    engine::ObjectRef<engine::ProgressBar> itemProgressBar_;
    engine::ObjectRef<engine::GameObject> maxedOutRoot_;
    engine::ObjectRef<engine::GameObject> openAnimation_;
    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<UIController> uiController_;
    engine::ObjectRef<AudioManager> audioManager_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<VehiclePart> item_;
    bool wired_ = false;

    BigNumber buildCost_;
    bool itemRequirementsMet_ = false;
    bool infiniteBuyAmount_ = false;
    int32_t buyAmount_ = 1;
};

}  // namespace tankyard
