#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

// The blitz game's win window. It grants its prizes the moment the game is won, before the
// player sees it, so that quitting with the window open loses nothing; its close control only
// hides it.
class UIBlitzResultWindow final : public engine::Component {
public:
    // All set by BuildBlitz before the window is first shown; they must live as long as it.
    void SetTimeWarpIcon(engine::GameObject* icon) { timeWarpIcon_ = icon; }
    void SetRewardAnimation(engine::GameObject* animation) { rewardAnimation_ = animation; }
    void SetTimeWarpDuration(int seconds) { timeWarpDuration_ = seconds; }
    void SetReceiveTimeWarpWindow(UITimeWarpReceiveWindow* window) { receiveWindow_ = window; }
    void SetFirstPrizeOnlyMessage(engine::GameObject* message) { firstPrizeOnlyMessage_ = message; }
    void SetBothPrizesMessage(engine::GameObject* message) { bothPrizesMessage_ = message; }

    [[nodiscard]] int TimeWarpDuration() const { return timeWarpDuration_; }
    [[nodiscard]] bool GrantSecondPrize() const { return grantSecondPrize_; }

    // Grants the boost, and the time warp too when grantSecondPrize, then shows the window
    // with the message that says which.
    void ShowWin(bool grantSecondPrize);
    // One more use of the free inventory boost.
    void GrantBoost();
    // The time warp, through the receive window.
    void GrantTimeWarp();

private:
    engine::ObjectRef<engine::GameObject> timeWarpIcon_;
    engine::ObjectRef<engine::GameObject> rewardAnimation_;
    int timeWarpDuration_ = 0;
    engine::ObjectRef<UITimeWarpReceiveWindow> receiveWindow_;
    engine::ObjectRef<engine::GameObject> firstPrizeOnlyMessage_;
    engine::ObjectRef<engine::GameObject> bothPrizesMessage_;
    bool grantSecondPrize_ = false;
};

}  // namespace tankyard
