#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "services/RecordingAttributionService.h"
#include "services/ScriptedRewardedVideoService.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsWorld.h"

namespace tankyard::testing {

// Every way a scripted video can go, with what the player and the analytics see of it, for the
// tests that drive a screen's video request from the click to the end of the flow.
inline const RecordingAttributionService::RecordedEvent AD_CLOSED{"ad_closed", {}};

inline RecordingAttributionService::RecordedEvent AdFailed(std::string error) {
    return {"ad_failed", {{"error", std::move(error)}}};
}

inline const std::string TIMEOUT(AdsManager::TIMEOUT_MESSAGE);

struct ScriptPath {
    std::string name;
    // The start-up's load takes the first script; the load a request starts after a failed one
    // takes the next.
    std::vector<AdsWorld::Script> scripts;
    int rewards;
    std::vector<RecordingAttributionService::RecordedEvent> adEvents;
    // Whether the player is told that no video can be had.
    bool popup;
    // Every close starts the next load at once; a failure leaves it to the next request.
    std::size_t videosCreated;
    // Game time from the click to the reward, the close or the popup.
    double settlesAfterSeconds;
    // A fragment of each error line the path logs.
    std::vector<std::string> errors;
    // A fragment of the line telling that a notice was ignored, where one is.
    std::string ignored;

    friend void PrintTo(const ScriptPath& row, std::ostream* out) { *out << row.name; }
};

inline const std::vector<ScriptPath>& ScriptPaths() {
    using Load = ScriptedRewardedVideoService::Load;
    using Show = ScriptedRewardedVideoService::Show;
    static const std::vector<ScriptPath> paths = {
            {"Complete", {{}}, 1, {AD_CLOSED}, false, 2, 0, {}, ""},
            {"CloseEarly", {{.show = Show::CloseEarly}}, 0, {AD_CLOSED}, false, 2, 0, {}, ""},
            {"FailToLoad",
             {{.load = Load::FailToLoad, .message = "No fill"},
              {.load = Load::FailToLoad, .message = "No fill"}},
             0,
             {AdFailed("No fill")},
             true,
             2,
             0,
             {"Failed to load video ad. No fill"},
             ""},
            {"FailToShow",
             {{.show = Show::FailToShow, .message = "Player crashed"}},
             0,
             {AdFailed("Player crashed")},
             true,
             1,
             0,
             {"Failed to show video ad. Player crashed"},
             ""},
            {"RewardTwice",
             {{.show = Show::RewardTwice}},
             1,
             {AD_CLOSED},
             false,
             2,
             0,
             {},
             "Ignored a reward notice: the video's reward is already in."},
            {"RewardAfterClose",
             {{.show = Show::RewardAfterClose}},
             0,
             {AD_CLOSED},
             false,
             2,
             0,
             {},
             "Ignored a notice of a replaced video."},
            {"HangWhileLoading",
             {{.load = Load::Hang}},
             0,
             {AdFailed(TIMEOUT)},
             true,
             1,
             AdsManager::ANSWER_TIMEOUT_SECONDS,
             {"Video ad request failed. " + TIMEOUT},
             ""},
            {"HangWhileShowing",
             {{.show = Show::Hang}},
             0,
             {AdFailed(TIMEOUT)},
             true,
             1,
             AdsManager::ANSWER_TIMEOUT_SECONDS,
             {"Video ad request failed. " + TIMEOUT},
             ""},
    };
    return paths;
}

// Each script path with each way its notices arrive: in the call, or from another thread.
using ScriptedDelivery = std::tuple<ScriptPath, ScriptedRewardedVideoService::Delivery>;

inline auto EveryScriptedDelivery() {
    return ::testing::Combine(
            ::testing::ValuesIn(ScriptPaths()),
            ::testing::Values(ScriptedRewardedVideoService::Delivery::InTheCall,
                              ScriptedRewardedVideoService::Delivery::FromAnotherThread));
}

// "CompleteInTheCall", "HangFromAnotherThread": the test name of a scripted delivery.
inline std::string ScriptedDeliveryName(const ::testing::TestParamInfo<ScriptedDelivery>& info) {
    const bool threaded =
            std::get<1>(info.param) == ScriptedRewardedVideoService::Delivery::FromAnotherThread;
    return std::get<0>(info.param).name + (threaded ? "FromAnotherThread" : "InTheCall");
}

}  // namespace tankyard::testing
