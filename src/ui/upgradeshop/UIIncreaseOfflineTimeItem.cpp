/*
 * Supplies the offline time row's table, texts, price and purchase to UIOfflineStepItem.
 * FindNextStep looks the current maximum time up in the table and keeps the entry after it in
 * nextData_. The next step's text, price and purchase dereference that pointer, so they need a
 * search that returned Step::Next.
 */
#include "ui/upgradeshop/UIIncreaseOfflineTimeItem.h"

#include "economy/OfflineEarningsManager.h"
#include "numbers/MathUtils.h"
#include "numbers/ReadOnlyListUtils.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {

std::string UIIncreaseOfflineTimeItem::CurrentValueText() const {
    return "Current production " +
           MathUtils::FormatTime(Offline().OfflineMaxTime(), TimeUnitNames::Short);
}

std::string UIIncreaseOfflineTimeItem::CurrentValueName() const {
    return "the offline maximum time of " + std::to_string(Offline().OfflineMaxTime().count()) +
           " ticks";
}

UIOfflineStepItem::Step UIIncreaseOfflineTimeItem::FindNextStep() {
    return StepAfter(GameDesign::OFFLINE_TIME(), &StepData::maximumOfflineTime,
                     Offline().OfflineMaxTime(), nextData_);
}

std::string UIIncreaseOfflineTimeItem::NextStepText() const {
    // The time added, not the new maximum: from two hours to an entry of four, the text gives two
    // hours.
    return "+" + MathUtils::FormatTime(nextData_->maximumOfflineTime - Offline().OfflineMaxTime(),
                                       TimeUnitNames::Short);
}

const BigNumber& UIIncreaseOfflineTimeItem::NextStepPrice() const {
    return nextData_->price;
}

void UIIncreaseOfflineTimeItem::ApplyNextStep() {
    Offline().SetOfflineMaxTime(nextData_->maximumOfflineTime);
    // Raised before the row refreshes, while nextData_ is still the entry bought; its position is
    // counted from one.
    AnalyticsEvents::upgrade_offline_time_X.Raise(
            ReadOnlyListUtils::IndexOfRef(GameDesign::OFFLINE_TIME(), nextData_) + 1);
}

}  // namespace tankyard
