#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"

namespace tankyard {

class AudioManager;
class MoneyController;
class OfflineEarningsManager;

// What the offline earnings row and the offline time row share: a value of the
// OfflineEarningsManager raised one step of a design table at a time, for cash. The current
// value is looked up in the table; the entry after it is the next step, which the row shows and
// sells. At the last entry the row hides itself.
//
// A value that is no entry of the table, as a damaged or an older save may hold, has no next
// step: the row hides itself and says so in the log, rather than sell a step it cannot place.
// The price is checked again at the tap, so a tap never buys what the balance does not cover,
// however many taps arrive in one frame.
class UIOfflineStepItem : public engine::Component {
public:
    static constexpr std::string_view BUY_SOUND = "BuyUpgradeSound";
    static constexpr std::string_view COMPLETE_SOUND = "BuyUpgradeCompleteSound";

    // The widgets, set by the row's builder.
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }
    void SetNextStepText(engine::Text* text) { nextStepText_ = text; }
    void SetPriceText(engine::Text* text) { priceText_ = text; }
    void SetCurrentText(engine::Text* text) { currentText_ = text; }

    [[nodiscard]] engine::Button* BuyButton() const { return buyButton_.Get(); }
    // Whether the last UpdateVisuals found a step to sell.
    [[nodiscard]] bool HasNextStep() const { return hasNextStep_; }

    // Finds the next step and shows it; hides the row when there is none. True exactly when
    // the value is the table's last. It never shows the row: the shop decides that.
    bool UpdateVisuals();
    // Buys the next step, when there is one and the balance covers its price.
    void OnBuyButtonClick();

protected:
    enum class Step {
        // The value is an entry of the table, and another follows it.
        Next,
        // The value is the table's last entry.
        Last,
        // The value is no entry of the table.
        Unknown,
    };

    // Finds the services and binds the buy button, so that the shop can refresh the row as soon
    // as it has made it.
    void Awake() override;
    // The buy button is interactable exactly while the balance covers the next step's price.
    void Update() override;

    [[nodiscard]] OfflineEarningsManager& Offline() const { return *offline_; }

    // What each row does with its own table. The current value shown, "Current production 10%".
    [[nodiscard]] virtual std::string CurrentValueText() const = 0;
    // The current value as the log names it, "the offline production modifier 0.15".
    [[nodiscard]] virtual std::string CurrentValueName() const = 0;
    // Looks the current value up in the table and keeps the entry after it, if any.
    virtual Step FindNextStep() = 0;
    // What the kept step adds to the current value, "+1%".
    [[nodiscard]] virtual std::string NextStepText() const = 0;
    [[nodiscard]] virtual const BigNumber& NextStepPrice() const = 0;
    // Sets the manager's value to the kept step's and reports the purchase.
    virtual void ApplyNextStep() = 0;

    // The entry after the one whose `value` equals `current`, as `next`; nullptr unless the
    // result is Step::Next.
    template <typename Entry, typename Value>
    static Step StepAfter(const std::vector<Entry>& table, Value Entry::*value,
                          const Value& current, const Entry*& next) {
        next = nullptr;
        const auto held = std::find_if(table.begin(), table.end(),
                                       [&](const Entry& entry) { return entry.*value == current; });
        if (held == table.end()) {
            return Step::Unknown;
        }
        if (std::next(held) == table.end()) {
            return Step::Last;
        }
        next = &*std::next(held);
        return Step::Next;
    }

private:
    [[nodiscard]] bool IsWiredUp() const;
    void ReportOffTable();

    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<engine::Text> nextStepText_;
    engine::ObjectRef<engine::Text> priceText_;
    engine::ObjectRef<engine::Text> currentText_;
    engine::ObjectRef<AudioManager> audioManager_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<OfflineEarningsManager> offline_;
    bool hasNextStep_ = false;
    // The value last reported as off the table, so that each is logged once, not at every
    // refresh.
    std::string reportedOffTable_;
    // Whether Awake found every reference; a release build keeps the row inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
