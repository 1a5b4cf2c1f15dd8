#pragma once

#include "engine/GameObject.h"
#include "ui/ads/AdsCallbacks.h"
#include "ui/offline/UIOfflineEarnings.h"

namespace tankyard {

// Builds the offline earnings screen under the canvas at the paths of OfflinePaths, its window
// closed: UIOfflineEarnings with its ledger, and the AppPause that `ads` switches off while a
// video is outstanding. The window finds the money and crystal controllers and the audio when it
// starts, so the game manager and the audio must be built by then. Build it after the other
// windows, so that it opens above them.
class OfflineBuilder {
public:
    OfflineBuilder() = delete;

    static UIOfflineEarnings& Build(engine::GameObject& canvas, AdsCallbacks& ads);
};

}  // namespace tankyard
