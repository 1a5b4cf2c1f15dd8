/*
 * Pays a returning player for the time away and offers one further multiple of that payout, for a
 * video or for crystals. Start finds the scene's controllers, binds the two buttons and makes the
 * first call to OpenOfflineEarningsWindow, which takes a ledger from OfflineEarningsManager, adds
 * its earnings to the money and fills the texts. offlineEarnings_ carries the amount on to
 * OnAdWatched and OnBuyClick, and both end in PayExtra, which spends it and closes the window.
 * Until wired_ is true, opening, reward and purchase all return without effect.
 */
#include "ui/offline/UIOfflineEarnings.h"

#include <string>
#include <utility>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "services/AudioManager.h"
#include "ui/offline/OfflineLedgerText.h"

namespace tankyard {

namespace {

constexpr std::string_view LOG_PREFIX = "UIOfflineEarnings :: ";

// "34%" for 0.3452: the share in whole percent, rounded down.
std::string PercentText(const Decimal& share) {
    // The multiplication comes before the cut: 0.3452 becomes 34.52 and then 34, while truncating
    // first would leave 0.
    return (share * Decimal(100)).Truncate().ToString() + "%";
}

}  // namespace

void UIOfflineEarnings::Start() {
    engine::World& world = GetWorld();
    moneyController_ = world.FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    crystalsController_ = world.FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    audioManager_ = world.FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    // Instance returns a reference, so IsWiredUp has no check for the manager.
    offlineEarningsManager_ = &OfflineEarningsManager::Instance(world);
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    // The label is written only here, while OnBuyClick charges buyPrice_ as it stands at the tap:
    // SetBuyPrice has to come before Start for the two to agree.
    buyText_->SetText(std::to_string(buyPrice_));
    Listen(watchAdButton_->OnAdWatched, &UIOfflineEarnings::OnAdWatched);
    Listen(buyButton_->onClick, &UIOfflineEarnings::OnBuyClick);
    // Comes last because it pays money and fills texts through the references checked above.
    OpenOfflineEarningsWindow();
}

bool UIOfflineEarnings::IsWiredUp() const {
    using engine::IsWired;
    constexpr std::string_view FIX = ": build the window with OfflineBuilder::Build";
    // Joins the widget's name and the hint, as in "the ledger: build the window with
    // OfflineBuilder::Build".
    const auto wired = [&](const void* reference, std::string_view what) {
        return IsWired(*this, reference, std::string(what) + std::string(FIX));
    };
    // The chain stops at the first reference that fails, so the ones after it are not examined
    // until that one is in place.
    return IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager with "
                   "BuildGameManager") &&
           IsWired(*this, crystalsController_.Get(),
                   "a CrystalsController in the loaded scenes: build the game manager with "
                   "BuildGameManager") &&
           IsWired(*this, audioManager_.Get(),
                   "an AudioManager in the loaded scenes: build the audio with BuildAudio") &&
           wired(earningsText_.Get(), "the earnings text") &&
           wired(awayTimeText_.Get(), "the away time text") &&
           wired(offlineTimeLimitText_.Get(), "the time limit text") &&
           wired(offlineCashLimitText_.Get(), "the cash limit text") &&
           wired(watchAdButton_.Get(), "the video button") &&
           wired(buyButton_.Get(), "the buy button") && wired(buyText_.Get(), "the price text") &&
           wired(moneyEarnAnimation_.Get(), "the cash animation") &&
           wired(offlineEarningsRoot_.Get(), "the window") &&
           wired(shopWindow_.Get(), "the crystal shop window") &&
           wired(ledger_.Get(), "the ledger");
}

bool UIOfflineEarnings::IsOpen() const {
    return offlineEarningsRoot_ && offlineEarningsRoot_->ActiveSelf();
}

bool UIOfflineEarnings::IsTutorialFinished() const {
    // A tutorial that was found is kept for later calls. A lookup that finds none is repeated on
    // the next call, so a tutorial added to the scene later still holds the window back.
    if (!tutorial_) {
        tutorial_ = GetWorld().FindObjectOfType<UITutorial>(engine::IncludeInactive::Yes);
    }
    return !tutorial_ || tutorial_->IsFinished();
}

void UIOfflineEarnings::OpenOfflineEarningsWindow() {
    if (!wired_ || !offlineEarningsManager_) {
        return;
    }
    if (!IsTutorialFinished() || !offlineEarningsManager_->LastTimeInGame().has_value()) {
        CloseOfflineEarningsWindow();
        return;
    }
    const OfflineLedger ledger = offlineEarningsManager_->CalculateOfflineLedger();
    if (ledger.earnings <= BigNumber::ZERO()) {
        CloseOfflineEarningsWindow();
        return;
    }
    // Replaces what an earlier opening left unspent instead of adding to it: with 500 left over
    // and a new payout of 200, the video pays 200.
    offlineEarnings_ = ledger.earnings;
    // The base amount is paid before the window appears, so closing it without a tap loses
    // nothing.
    moneyController_->AddMoney(offlineEarnings_);
    GetWorld().GetLog().Info(std::string(LOG_PREFIX) + "Paid " + offlineEarnings_.ToString() +
                             " for " + OfflineLedgerText::DurationText(ledger.paidTime) + " of " +
                             OfflineLedgerText::DurationText(ledger.timeAway) + " away.");
    ShowPayout(ledger);
    offlineEarningsRoot_->SetActive(true);
}

// The time away is the whole absence, also where the limit paid only part of it.
void UIOfflineEarnings::ShowPayout(const OfflineLedger& ledger) {
    earningsText_->SetText("$" + MathUtils::PrefixBigNumber(ledger.earnings));
    awayTimeText_->SetText("Away for " +
                           MathUtils::FormatTime(ledger.timeAway, TimeUnitNames::Short));
    offlineTimeLimitText_->SetText(
            MathUtils::FormatTime(ledger.offlineMaxTime, TimeUnitNames::Short));
    // The modifier is a share of one, not a percentage: 0.5 shows as "50%".
    offlineCashLimitText_->SetText(PercentText(ledger.offlineProductionModifier));
    ledger_->Show(ledger);
}

// Hides the window and leaves offlineEarnings_ alone, so an unspent payout is still there for a
// video reward that arrives after the close.
void UIOfflineEarnings::CloseOfflineEarningsWindow() {
    if (offlineEarningsRoot_) {
        offlineEarningsRoot_->SetActive(false);
    }
}

void UIOfflineEarnings::OnAdWatched() {
    // PayExtra leaves zero behind, so a repeated reward notice stops here, before the analytics
    // event as well as before the money.
    if (!wired_ || offlineEarnings_ <= BigNumber::ZERO()) {
        return;
    }
    AnalyticsEvents::ad_watched_offline_x2.Raise();
    // One more on top of the amount paid at the opening: a payout of 200 comes to 400.
    PayExtra(1, "for the video");
}

// The price is checked at the tap, and the payout is spent by the first purchase: a second tap
// in the same frame finds nothing left to multiply and takes no crystals.
void UIOfflineEarnings::OnBuyClick() {
    if (!wired_ || offlineEarnings_ <= BigNumber::ZERO()) {
        return;
    }
    // A balance equal to the price is enough. When it is short, the payout stays unspent and the
    // window stays open, so the player can return from the shop and tap again.
    if (crystalsController_->Crystals() < buyPrice_) {
        shopWindow_->SetActive(true);
        return;
    }
    AnalyticsEvents::buy_offline_x4.Raise();
    crystalsController_->SpendCrystals(buyPrice_);
    // Three more on top of the amount paid at the opening: a payout of 200 gives 600 extra, 800 in
    // all.
    PayExtra(3, "for " + std::to_string(buyPrice_) + " crystals");
}

void UIOfflineEarnings::PayExtra(int times, std::string_view why) {
    // Takes the payout and leaves zero in one step, before any other call is made, so nothing that
    // runs below can lead to the same payout being multiplied twice.
    const BigNumber extra = std::exchange(offlineEarnings_, BigNumber::ZERO()) * times;
    audioManager_->PlaySound(MONEY_EARN_SOUND);
    moneyEarnAnimation_->EmitInstance();
    moneyController_->AddMoney(extra);
    GetWorld().GetLog().Info(std::string(LOG_PREFIX) + "Paid " + extra.ToString() + " more " +
                             std::string(why) + ".");
    CloseOfflineEarningsWindow();
}

}  // namespace tankyard
