#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

// The video warp's offer in the time-warp window, shown while the free warp waits. Each time it
// is shown it computes the warp's cash and keeps it; the video's reward hands that amount to the
// receive window.
class UITimeWarpPaidWindow final : public engine::Component {
public:
    // All set by BuildTimeWarp before the offer starts; the widgets must live as long as it.
    void SetWarpSeconds(int seconds) { warpSeconds_ = seconds; }
    void SetEarningsText(engine::Text* text) { earningsText_ = text; }
    // Its click and its reward are bound to OnWatchAdClick and OnAdWatched when the offer starts.
    void SetWatchAdButton(UIWatchAdButton* button) { watchAdButton_ = button; }
    void SetReceiveTimeWarpWindow(UITimeWarpReceiveWindow* window) { receiveWindow_ = window; }

    [[nodiscard]] int WarpSeconds() const { return warpSeconds_; }
    // The amount on offer, as computed when the offer was last shown.
    [[nodiscard]] const BigNumber& Earnings() const { return earnings_; }

    // Every click of the video button, before the video; a video not watched to the end has been
    // counted all the same.
    void OnWatchAdClick();
    // The video's reward: the warp, and the offer hides until it is shown anew.
    void OnAdWatched();

protected:
    void OnEnable() override;
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;

    int warpSeconds_ = 0;
    engine::ObjectRef<engine::Text> earningsText_;
    engine::ObjectRef<UIWatchAdButton> watchAdButton_;
    engine::ObjectRef<UITimeWarpReceiveWindow> receiveWindow_;
    BigNumber earnings_;
    // Whether Start found every reference; a release build keeps the offer inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
