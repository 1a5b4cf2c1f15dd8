#pragma once

#include <chrono>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "numbers/BigNumber.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"
#include "ui/timewarp/UITimeWarpFreeWindow.h"
#include "ui/timewarp/UITimeWarpPaidWindow.h"

namespace tankyard::engine {
class World;
}

namespace tankyard {

// The time-warp window: a warp pays at once the cash the current production would earn in a
// number of seconds. It offers one warp at a time, a free one every two days and in between one
// for a rewarded video, and further warps for crystals. Every warp ends in the shared receive
// window, which credits it.
//
// The component sits on an object that is always active, so that the free warp's sign on the hub
// follows the clock while the window is closed.
class UITimeWarp final : public engine::Component {
public:
    static constexpr Duration FREE_WARP_GIVEAWAY_TIME = std::chrono::hours(48);

    // The cash of a warp of `duration` seconds: the base production at the prestige multiplier,
    // that many times; the timed boosts do not count. The daily rewards, the prize wheel and the
    // blitz game pay their warps with it too. It looks up the world's MoneyController at every
    // call and throws std::logic_error naming the fix when there is none. A duration below 1
    // pays nothing.
    [[nodiscard]] static BigNumber CalculateTimeWarp(const engine::World& world, int duration);

    // All set by BuildTimeWarp before the window starts; the objects must live as long as it.
    void SetFreeTimeWarpGiveawaySign(engine::GameObject* sign) { freeTimeWarpGiveawaySign_ = sign; }
    void SetTimeWarpRoot(engine::GameObject* window) { timeWarpRoot_ = window; }
    void SetFreeTimeWarpWindow(UITimeWarpFreeWindow* window) { freeTimeWarpWindow_ = window; }
    void SetPaidTimeWarpWindow(UITimeWarpPaidWindow* window) { paidTimeWarpWindow_ = window; }

    // From when on the free warp can be taken; until the first is taken (or a save sets it),
    // two days before now, so that it can be taken at first play. Saved by TimeWarpSaveKeys.
    [[nodiscard]] Timestamp NextFreeWarpGiveawayTime() const;
    // A time more than two days ahead of the clock, which no warp taken can have set (the clock
    // was set back since), is brought back to two days from now and logged.
    void SetNextFreeWarpGiveawayTime(Timestamp time);

    [[nodiscard]] bool IsFreeWarpAvailable() const;
    void OpenTimeWarpWindow();
    // The free warp was taken: the next one comes two days from now.
    void OnFreeTimeWarpUse();

protected:
    // Pins the first-play time unless the save has set one already.
    void Awake() override;
    void Start() override;
    // Shows the free or the video offer, whichever applies now, and keeps the next free time
    // within two days of the clock when it is set back.
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] Timestamp Now() const;
    void KeepWithinWaitingTime();

    engine::ObjectRef<engine::GameObject> freeTimeWarpGiveawaySign_;
    engine::ObjectRef<engine::GameObject> timeWarpRoot_;
    engine::ObjectRef<UITimeWarpFreeWindow> freeTimeWarpWindow_;
    engine::ObjectRef<UITimeWarpPaidWindow> paidTimeWarpWindow_;
    std::optional<Timestamp> nextFreeWarpGiveawayTime_;
    // Whether Start found every reference; a release build keeps the window inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
