#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "ui/ads/AdsCallbacks.h"

namespace tankyard {

// The button a screen places to offer a reward for a video: a click asks AdsCallbacks for a
// video, and OnAdWatched is raised once the reward of that request has been earned. The owning
// screen subscribes to the two events when it starts; its subscriptions end with it.
class UIWatchAdButton final : public engine::Component {
public:
    // Raised at every click, before the video is requested; screens record analytics with it.
    engine::Event<> OnClick;
    // Raised when the reward of this button's request has been earned.
    engine::Event<> OnAdWatched;

    // The button to listen to; without one, the Button on the same object is taken when the
    // component starts.
    void SetButton(engine::Button* button) { button_ = button; }

protected:
    // Finds the broker of the loaded scenes and binds the button.
    void Start() override;

private:
    void OnWatchAdButtonClick();
    void OnAdVideoSuccess();

    engine::ObjectRef<engine::Button> button_;
    engine::ObjectRef<AdsCallbacks> adsCallbacks_;
};

}  // namespace tankyard
