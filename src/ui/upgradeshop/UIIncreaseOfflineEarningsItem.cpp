/*
 * Supplies the offline earnings row's table, texts, price and purchase to UIOfflineStepItem.
 * FindNextStep keeps the table entry after the current modifier in nextData_, and the methods for
 * the next step read it from there. They may run only after a search that returned Step::Next, as
 * nextData_ is nullptr otherwise.
 */
#include "ui/upgradeshop/UIIncreaseOfflineEarningsItem.h"

#include "economy/OfflineEarningsManager.h"
#include "numbers/ReadOnlyListUtils.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {

namespace {

// A modifier as the row shows it, a percentage: 0.3452 is "34.52".
std::string Percentage(const Decimal& modifier) {
    return (modifier * 100).Format("###.##");
}

}  // namespace

std::string UIIncreaseOfflineEarningsItem::CurrentValueText() const {
    return "Current production " + Percentage(Offline().OfflineProductionModifier()) + "%";
}

std::string UIIncreaseOfflineEarningsItem::CurrentValueName() const {
    return "the offline production modifier " + Offline().OfflineProductionModifier().ToString();
}

UIOfflineStepItem::Step UIIncreaseOfflineEarningsItem::FindNextStep() {
    return StepAfter(GameDesign::OFFLINE_CASH_MULTIPLIER(), &StepData::multiplier,
                     Offline().OfflineProductionModifier(), nextData_);
}

std::string UIIncreaseOfflineEarningsItem::NextStepText() const {
    // Shows the gain, not the new value: going from 0.1 to 0.11 reads "+1%".
    return "+" + Percentage(nextData_->multiplier - Offline().OfflineProductionModifier()) + "%";
}

const BigNumber& UIIncreaseOfflineEarningsItem::NextStepPrice() const {
    return nextData_->price;
}

void UIIncreaseOfflineEarningsItem::ApplyNextStep() {
    Offline().SetOfflineProductionModifier(nextData_->multiplier);
    // nextData_ is still the entry just bought, since only FindNextStep moves it. The event counts
    // from one, so index 2 is sent as 3.
    AnalyticsEvents::upgrade_offline_cash_X.Raise(
            ReadOnlyListUtils::IndexOfRef(GameDesign::OFFLINE_CASH_MULTIPLIER(), nextData_) + 1);
}

}  // namespace tankyard
