/*
 * Keeps one shop row in step with its vehicle part and the player's balance. Awake finds the
 * controllers and sets wired_; until that holds and a part is bound, the refreshes and the
 * purchase do nothing. SetItem and SetBuyAmount fill the row, Update then follows requirements and
 * cash frame by frame, and a tap runs OnBuyButtonClick, which pays, raises the stage and refreshes
 * the row and the hub. These paths share buyAmount_, buildCost_ and itemRequirementsMet_.
 */
#include "ui/buildshop/UIBuildItem.h"

#include <algorithm>

#include "design/GameDesign.h"
#include "economy/MoneyController.h"
#include "economy/ProductionBoostController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "services/AudioManager.h"
#include "ui/camera/NewCameraController.h"
#include "ui/hub/UIController.h"

namespace tankyard {

namespace {

// Has to match what RequirementsText() puts between requirements; otherwise the whole text counts
// as one segment and follows the first flag.
constexpr std::string_view SEPARATOR = " / ";

}  // namespace

// Pairs segment n with met[n]. For "5 Hull / 10 Turret" and {true, false}, the first find gives 6,
// so "5 Hull" is wrapped; start moves to 9 and "10 Turret" is copied plain. Segments past the end
// of met stay plain.
std::string UIBuildItem::ColorRequirements(const std::string& requirementsText,
                                           const std::vector<bool>& met) {
    std::string colored;
    std::size_t segment = 0;
    std::size_t start = 0;
    while (true) {
        // On the last segment find gives npos; end - start is then at least the remaining length,
        // and substr cuts it at the end of the text.
        const std::size_t end = requirementsText.find(SEPARATOR, start);
        const std::string_view text =
                std::string_view(requirementsText).substr(start, end - start);
        if (segment < met.size() && met[segment]) {
            colored.append(MET_COLOR_OPEN).append(text).append(MET_COLOR_CLOSE);
        } else {
            colored.append(text);
        }
        if (end == std::string::npos) {
            return colored;
        }
        colored.append(SEPARATOR);
        start = end + SEPARATOR.size();
        ++segment;
    }
}

void UIBuildItem::Awake() {
    engine::World& world = GetWorld();
    moneyController_ = world.FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    audioManager_ = world.FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    uiController_ = world.FindObjectOfType<UIController>(engine::IncludeInactive::Yes);
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(buyButton_->onClick, &UIBuildItem::OnBuyButtonClick);
    }
}

bool UIBuildItem::IsWiredUp() const {
    using engine::IsWired;
    constexpr std::string_view ROW = ": build the row with BuildShopBuilder";
    return IsWired(*this, itemIcon_.Get(), "the icon" + std::string(ROW)) &&
           IsWired(*this, priceText_.Get(), "the price text" + std::string(ROW)) &&
           IsWired(*this, itemNameText_.Get(), "the name text" + std::string(ROW)) &&
           IsWired(*this, itemStageText_.Get(), "the stage text" + std::string(ROW)) &&
           IsWired(*this, addProductionText_.Get(), "the production text" + std::string(ROW)) &&
           IsWired(*this, itemRequirementsText_.Get(),
                   "the requirements text" + std::string(ROW)) &&
           IsWired(*this, itemProgressBar_.Get(), "the progress bar" + std::string(ROW)) &&
           IsWired(*this, maxedOutRoot_.Get(), "the maxed-out marker" + std::string(ROW)) &&
           IsWired(*this, openAnimation_.Get(), "the unlock animation" + std::string(ROW)) &&
           IsWired(*this, buyButton_.Get(), "the buy button" + std::string(ROW)) &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager first") &&
           IsWired(*this, audioManager_.Get(),
                   "an AudioManager in the loaded scenes: build the audio first") &&
           IsWired(*this, uiController_.Get(),
                   "a UIController in the loaded scenes: build the hub first");
}

void UIBuildItem::SetItem(VehiclePart& item) {
    item_ = &item;
    if (!wired_) {
        return;
    }
    itemNameText_->SetText(item.Name());
    itemRequirementsText_->SetText(item.RequirementsText());
    itemProgressBar_->SetMaxValue(static_cast<float>(item.StagesCount()));
    itemProgressBar_->SetValue(static_cast<float>(item.Stage()));
    itemIcon_->Load(item.VehicleType(), item.Id(), item.Name());
    UpdateItem();
}

void UIBuildItem::SetBuyAmount(int32_t value) {
    // Stored ahead of the guard, so that an amount set before the part is still used once SetItem
    // reaches UpdateItem.
    infiniteBuyAmount_ = value == 0;
    buyAmount_ = value;
    if (!wired_ || !item_) {
        return;
    }
    if (infiniteBuyAmount_) {
        RecalculateMaxAmount();
    } else {
        buildCost_ = item_->CalculateBuildCost(value);
    }
    UpdatePrice();
    UpdateProduction();
}

void UIBuildItem::UpdateItem() {
    if (!wired_ || !item_) {
        return;
    }
    if (infiniteBuyAmount_) {
        RecalculateMaxAmount();
    } else {
        buildCost_ = item_->CalculateBuildCost(buyAmount_);
    }
    UpdatePrice();
    UpdateStage();
    UpdateProduction();
    UpdateRequirements();
    // Has to follow UpdateRequirements, which shows the buy elements again for a finished part
    // whose requirements are met. The else branch takes the marker away when the part is no longer
    // finished.
    if (item_->IsFinished()) {
        ShowFinished();
    } else {
        maxedOutRoot_->SetActive(false);
    }
}

void UIBuildItem::Update() {
    if (!wired_ || !item_) {
        return;
    }
    if (item_->IsFinished()) {
        ShowFinished();
        return;
    }
    // Polled only until met. If UpdateItem finds the part open first, it sets the flag itself and
    // no unlock effect plays, as when a row is bound to an open part.
    if (!itemRequirementsMet_) {
        UpdateRequirements();
        if (!itemRequirementsMet_) {
            return;
        }
        // Part 1 opens without the effect.
        if (item_->Id() != 1) {
            Unlock();
        }
    }
    // The balance can change between frames, so the maximum and its price are worked out afresh; a
    // fixed amount keeps its price until the next refresh or tap.
    if (infiniteBuyAmount_) {
        RecalculateMaxAmount();
        UpdatePrice();
    }
    buyButton_->SetInteractable(buyAmount_ > 0 && moneyController_->UserMoney() >= buildCost_);
}

// CalculateBuildAmount takes the cash in affordable and leaves the price of the stages there. When
// the cash pays for none, the label shows the price of one stage, while buyAmount_ stays 0 and
// keeps the button off.
void UIBuildItem::RecalculateMaxAmount() {
    BigNumber affordable = moneyController_->UserMoney();
    buyAmount_ = item_->CalculateBuildAmount(affordable);
    buildCost_ = buyAmount_ > 0 ? std::move(affordable) : item_->CalculateBuildCost(1);
}

void UIBuildItem::OnBuyButtonClick() {
    if (!wired_ || !item_ || item_->IsFinished() || !itemRequirementsMet_) {
        return;
    }
    VehiclePart& part = *item_;
    if (infiniteBuyAmount_) {
        RecalculateMaxAmount();
    } else {
        buildCost_ = part.CalculateBuildCost(buyAmount_);
    }
    if (buyAmount_ <= 0 || moneyController_->UserMoney() < buildCost_) {
        buyButton_->SetInteractable(false);
        UpdatePrice();
        return;
    }
    // Checked before SetStage, since stage 0 is what marks the first purchase of the part.
    if (part.Stage() == 0) {
        AnalyticsEvents::start_tankName_item_X.Raise(VehicleName(), part.Id());
    }
    moneyController_->SpendMoney(buildCost_);
    const int32_t stageBefore = part.Stage();
    // Stops at the last stage: at 8 of 10 with an amount of 10, min(18, 10) gives 10, and
    // OnStagesBought reports 2.
    part.SetStage(std::min(stageBefore + buyAmount_, part.StagesCount()));
    if (part.IsFinished()) {
        audioManager_->PlaySound(COMPLETE_SOUND);
        AnalyticsEvents::complete_tankName_item_X.Raise(VehicleName(), part.Id());
    } else {
        audioManager_->PlaySound(BUY_SOUND);
    }
    if (NewCameraController* camera = NewCameraController::Singleton(GetWorld())) {
        camera->SetTarget(&part.GetGameObject());
    }
    UpdateItem();
    uiController_->UpdateUI();
    // Raised last, so that listeners find the part and its row already up to date.
    OnStagesBought.Raise(part.Stage() - stageBefore);
}

void UIBuildItem::UpdatePrice() {
    priceText_->SetText(MathUtils::PrefixBigNumber(buildCost_));
}

void UIBuildItem::UpdateStage() {
    itemStageText_->SetText(std::to_string(item_->Stage()) + "/" +
                            std::to_string(item_->StagesCount()));
    itemProgressBar_->SetValue(static_cast<float>(item_->Stage()));
}

void UIBuildItem::UpdateProduction() {
    const BigNumber next = item_->CalculateNextStageProduction();
    if (next.IsZero()) {
        addProductionText_->SetText("");
        return;
    }
    // The boost is applied to the gain alone: with 100 now and 150 at the next stage,
    // ApplyPrestige gets 50. That is the gain of one stage, whatever the buy amount.
    const BigNumber added = ProductionBoostController::Instance(GetWorld())
                                    .ApplyPrestige(next - item_->Production());
    addProductionText_->SetText("+$" + MathUtils::PrefixBigNumber(added) + "/sec");
}

void UIBuildItem::UpdateRequirements() {
    const std::vector<bool> met = item_->RequirementsMet();
    // all_of is true for an empty list, so a part without requirements is open.
    itemRequirementsMet_ = std::all_of(met.begin(), met.end(), [](bool flag) { return flag; });
    ShowBuyElements(itemRequirementsMet_);
    if (!itemRequirementsMet_) {
        itemRequirementsText_->SetText(ColorRequirements(item_->RequirementsText(), met));
    }
}

void UIBuildItem::ShowBuyElements(bool shown) {
    buyButton_->GetGameObject().SetActive(shown);
    itemStageText_->GetGameObject().SetActive(shown);
    itemProgressBar_->GetGameObject().SetActive(shown);
    addProductionText_->GetGameObject().SetActive(shown);
    itemRequirementsText_->GetGameObject().SetActive(!shown);
}

void UIBuildItem::ShowFinished() {
    ShowBuyElements(false);
    // ShowBuyElements(false) has just turned this text on, so hiding it has to come second.
    itemRequirementsText_->GetGameObject().SetActive(false);
    maxedOutRoot_->SetActive(true);
}

// Activated afresh, so that its animation plays from the start.
void UIBuildItem::Unlock() {
    openAnimation_->SetActive(false);
    openAnimation_->SetActive(true);
    audioManager_->PlaySound(UNLOCK_SOUND);
}

std::string UIBuildItem::VehicleName() const {
    return std::string(GameDesign::VEHICLES_BY_TYPE().at(item_->VehicleType())->Name());
}

}  // namespace tankyard
