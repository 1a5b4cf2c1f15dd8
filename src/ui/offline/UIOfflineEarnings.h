#pragma once

#include <string_view>

#include "effects/SimpleEmitObject.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/offline/UIOfflineLedger.h"
#include "ui/tutorial/UITutorial.h"

namespace tankyard {

class AudioManager;
class CrystalsController;
class MoneyController;
class OfflineEarningsManager;

// The window that greets a returning player: what the vehicles produced while the game was
// closed or paused (OfflineEarningsManager's payout), paid at once as the window opens. A video
// pays the amount once more (x2 in all), BUY_PRICE crystals pay it three more times (x4 in all);
// the window shows the time away, the two offline limits and, unfolded, the payout's ledger.
//
// It opens when the game scene starts and after each pause AppPause reports, never before the
// tutorial is over. A payout at or below zero shows nothing and takes nothing. Each opening pays
// at most one extra, however many taps or reward notices arrive.
class UIOfflineEarnings final : public engine::Component {
public:
    static constexpr int BUY_PRICE = 20;
    static constexpr std::string_view MONEY_EARN_SOUND = "MoneyEarnSound";

    // All set by OfflineBuilder before the window starts; the widgets must live as long as it.
    void SetEarningsText(engine::Text* text) { earningsText_ = text; }
    void SetAwayTimeText(engine::Text* text) { awayTimeText_ = text; }
    void SetOfflineTimeLimitText(engine::Text* text) { offlineTimeLimitText_ = text; }
    void SetOfflineCashLimitText(engine::Text* text) { offlineCashLimitText_ = text; }
    // Its OnAdWatched is bound to OnAdWatched when the window starts.
    void SetWatchAdButton(UIWatchAdButton* button) { watchAdButton_ = button; }
    // Bound to OnBuyClick when the window starts.
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }
    void SetBuyText(engine::Text* text) { buyText_ = text; }
    void SetBuyPrice(int crystals) { buyPrice_ = crystals; }
    void SetMoneyEarnAnimation(SimpleEmitObject* emitter) { moneyEarnAnimation_ = emitter; }
    // Active exactly while the window is open.
    void SetOfflineEarningsRoot(engine::GameObject* root) { offlineEarningsRoot_ = root; }
    // Opened above the window when the crystals do not cover the price.
    void SetShopWindow(engine::GameObject* window) { shopWindow_ = window; }
    void SetLedger(UIOfflineLedger* ledger) { ledger_ = ledger; }

    // The payout of the latest opening; zero once its extra has been paid.
    [[nodiscard]] const BigNumber& OfflineEarnings() const { return offlineEarnings_; }
    [[nodiscard]] bool IsOpen() const;

    // Works out the payout since the last time in game, pays it and shows it; closes the window
    // instead when the tutorial is not over, there is no last time in game or the payout is not
    // above zero.
    void OpenOfflineEarningsWindow();
    void CloseOfflineEarningsWindow();
    // The video's reward: the payout once more.
    void OnAdWatched();
    // The payout three more times for BUY_PRICE crystals, or the crystal shop when they are short.
    void OnBuyClick();

    // The window waits for the end of the tutorial; a scene without one has none running.
    [[nodiscard]] bool IsTutorialFinished() const;

protected:
    // Finds the money and crystal controllers, the audio and the offline earnings manager,
    // binds the two buttons and opens the window for the time the game was closed.
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void ShowPayout(const OfflineLedger& ledger);
    // Pays `times` more of the payout and closes the window; the payout is then spent.
    void PayExtra(int times, std::string_view why);

    engine::ObjectRef<engine::Text> earningsText_;
    engine::ObjectRef<engine::Text> awayTimeText_;
    engine::ObjectRef<engine::Text> offlineTimeLimitText_;
    engine::ObjectRef<engine::Text> offlineCashLimitText_;
    engine::ObjectRef<UIWatchAdButton> watchAdButton_;
    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<engine::Text> buyText_;
    int buyPrice_ = BUY_PRICE;
    engine::ObjectRef<SimpleEmitObject> moneyEarnAnimation_;
    engine::ObjectRef<engine::GameObject> offlineEarningsRoot_;
    engine::ObjectRef<engine::GameObject> shopWindow_;
    // Looked up when first asked.
    mutable engine::ObjectRef<UITutorial> tutorial_;
    engine::ObjectRef<UIOfflineLedger> ledger_;
    engine::ObjectRef<AudioManager> audioManager_;
    engine::ObjectRef<CrystalsController> crystalsController_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<OfflineEarningsManager> offlineEarningsManager_;
    BigNumber offlineEarnings_;
    // Whether Start found every reference; a release build keeps the window closed without.
    bool wired_ = false;
};

}  // namespace tankyard
