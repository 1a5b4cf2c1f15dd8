#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "ui/ads/RewardCallback.h"
#include "ui/loading/UIPopup.h"

namespace tankyard {

// The broker every screen asks for a rewarded video, a component of the game scene's Ads
// object. From a request until its flow ends it blocks input and switches the application-pause
// handler off; it runs the requesting screen's reward in its own per-frame update, never inside
// a notice of the ads service; and it tells the player when no video can be had.
//
// A request is outstanding from ShowVideoAd until one of these ends it in a per-frame update:
// the reward (its callback runs in that update), the video's close, or the dismissal of the
// failure popup. While one is outstanding a second request is refused, so no screen is ever
// rewarded with another screen's callback; and a reward runs at most once, so a repeated or late
// reward notice is ignored and logged.
class AdsCallbacks final : public engine::Component {
public:
    static constexpr std::string_view NO_ADS_MESSAGE = "No ads to show currently. Try later!";

    // The broker of the loaded scenes. A world without one was built without the game scene's
    // Ads object: that throws std::logic_error naming the fix.
    static AdsCallbacks& Instance(const engine::World& world);

    // Raised for every accepted request; AdsManager shows a video for it.
    engine::Event<> OnVideoAdRequested;

    // Set by BuildAds before the broker awakes: the full-screen blocker, active exactly while a
    // request is outstanding. It must live as long as the broker.
    void SetInputBlocker(engine::GameObject* inputBlocker) { inputBlocker_ = inputBlocker; }
    // The application-pause handler, disabled for the time of every request: a platform's video
    // sends the game to the background, and coming back from it must not count as time away
    // (which would open the offline earnings screen). Disabled, the handler hears no pause
    // notifications. The offline earnings screen's builder sets its handler here; until one is
    // set there is nothing to switch.
    void SetAppPause(engine::Component* appPause) { appPause_ = appPause; }

    // Asks for a video; `onRewardCallback` runs in a later per-frame update once the player has
    // earned the reward. Refused, with a warning, while another request is outstanding.
    void ShowVideoAd(RewardCallback onRewardCallback);

    // AdsManager's reports of the service's notices, made in the frame loop.
    void OnAdReward();
    void OnAdClosed();
    void OnAdFailed(const std::string& error);

protected:
    // Finds the popup when the scene loads, so that a request made in any component's Start is
    // heard.
    void Awake() override;
    void Update() override;

private:
    enum class Request {
        None,
        // The blocker is up; the service has not answered with a reward or an end yet.
        WaitingForVideo,
        // The reward is in; the next update runs it and ends the flow.
        RewardEarned,
        // The failure popup is up; its dismissal ends the flow.
        ShowingFailure,
        // Closed or dismissed without a reward; the next update ends the flow.
        Ending,
    };

    void EndRequest();
    void RunReward(const RewardCallback& reward);
    void SetAppPauseEnabled(bool enabled);

    engine::GameObject* inputBlocker_ = nullptr;
    engine::ObjectRef<engine::Component> appPause_;
    engine::ObjectRef<UIPopup> popup_;
    RewardCallback onRewardCallback_;
    Request request_ = Request::None;
    // Whether Awake found the blocker and the popup; a release build refuses requests without.
    bool wired_ = false;
};

}  // namespace tankyard
