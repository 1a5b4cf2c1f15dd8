#pragma once

#include <functional>
#include <type_traits>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace tankyard {

// A screen's reward for a watched video: one of its component's methods, kept with the
// component's lifetime. A video takes seconds, and the screen that asked for it may be destroyed
// meanwhile (the player switched vehicles, the scene reloaded); its reward is then dropped
// instead of running on a component that is gone. Default-constructed it holds no reward, and
// the video's flow still ends as usual.
//
//   adsCallbacks.ShowVideoAd({*this, &UIBoostPanel::OnBoostVideoWatched});
class RewardCallback {
public:
    RewardCallback() = default;

    template <typename Owner>
    RewardCallback(Owner& owner, void (Owner::*method)())
        : owner_(&owner), reward_([&owner, method] { (owner.*method)(); }) {
        static_assert(std::is_base_of_v<engine::Component, Owner>,
                      "a reward is a method of the requesting screen's component");
    }

    [[nodiscard]] bool IsEmpty() const { return !reward_; }
    // Holds a reward whose component has been destroyed.
    [[nodiscard]] bool IsOwnerGone() const { return reward_ && !owner_; }

    // Runs the reward when its component is still there.
    void operator()() const {
        if (owner_) {
            reward_();
        }
    }

private:
    engine::ObjectRef<engine::Component> owner_;
    std::function<void()> reward_;
};

}  // namespace tankyard
