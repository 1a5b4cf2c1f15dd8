/*
 * Holds one warp's cash between the moment it is taken and the moment it is credited. Show stores
 * and displays the amount, and Credit pays it out from either of two places: the close click or
 * the next Show. Awake must have found the references first, since both entry points do nothing
 * until wired_ is set.
 */
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

#include <string>
#include <utility>

#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AudioManager.h"

namespace tankyard {

void UITimeWarpReceiveWindow::Awake() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    audioManager_ = GetWorld().FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    // Both lookups come first because the check covers their results.
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(closeButton_->onClick, &UITimeWarpReceiveWindow::OnCloseClick);
    }
}

bool UITimeWarpReceiveWindow::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, window_.Get(), "the window: build it with BuildTimeWarp") &&
           IsWired(*this, earningsText_.Get(),
                   "the earnings text: build the window with BuildTimeWarp") &&
           IsWired(*this, timeWarpText_.Get(),
                   "the time warp text: build the window with BuildTimeWarp") &&
           IsWired(*this, closeButton_.Get(),
                   "the close button: build the window with BuildTimeWarp") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager with "
                   "BuildGameManager") &&
           IsWired(*this, audioManager_.Get(),
                   "an AudioManager in the loaded scenes: build the audio with BuildAudio");
}

bool UITimeWarpReceiveWindow::IsOpen() const {
    // The window is tested here rather than through wired_, so the question can be asked before
    // Awake and the answer is false without a window.
    return window_ && window_->ActiveSelf();
}

void UITimeWarpReceiveWindow::Show(int timeWarpDuration, const BigNumber& earnings) {
    if (!wired_) {
        return;
    }
    // With 36K still waiting and a warp of 10K arriving, the 36K is paid now and the window then
    // shows and holds 10K; storing the new amount first would overwrite the old one.
    Credit();
    BigNumber amount = earnings;
    if (amount < BigNumber::ZERO()) {
        std::string line = "UITimeWarpReceiveWindow :: A time warp of ";
        line += amount.ToString();
        line += " would take cash; it pays nothing.";
        GetWorld().GetLog().Warning(line);
        amount = BigNumber::ZERO();
    }
    timeWarpDuration_ = timeWarpDuration;
    // This is the amount after the correction above, so what the text shows is what gets credited.
    earnings_ = amount;
    // Appended piece by piece: GCC 12 at -O3 takes "..." + std::string&& for overlapping copies.
    std::string sentence = "You used ";
    sentence += std::to_string(timeWarpDuration);
    sentence += " second timewarp and got";
    timeWarpText_->SetText(std::move(sentence));
    earningsText_->SetText(MathUtils::PrefixBigNumber(amount));
    window_->SetActive(true);
    audioManager_->PlaySound(SOUND);
}

void UITimeWarpReceiveWindow::OnCloseClick() {
    if (!wired_) {
        return;
    }
    Credit();
    window_->SetActive(false);
}

void UITimeWarpReceiveWindow::Credit() {
    if (earnings_ > BigNumber::ZERO()) {
        moneyController_->AddMoney(earnings_);
    }
    // Clearing makes a repeated call harmless: a second close click finds 0 and adds nothing.
    earnings_ = BigNumber::ZERO();
}

}  // namespace tankyard
