#pragma once

#include "engine/ObjectRef.h"
#include "ui/daily/UIDailyReward.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

// A day that pays a time warp through the time warp's receive window.
class UIDailyRewardTimeWarp final : public UIDailyReward {
public:
    void SetDuration(int seconds) { duration_ = seconds; }
    void SetReceiveTimeWarpWindow(UITimeWarpReceiveWindow* window) { receiveWindow_ = window; }

    [[nodiscard]] int Duration() const { return duration_; }

protected:
    void Grant() override;

private:
    int duration_ = 0;
    engine::ObjectRef<UITimeWarpReceiveWindow> receiveWindow_;
};

}  // namespace tankyard
