#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/FakeClock.h"
#include "engine/MapResourceProvider.h"
#include "engine/MemoryLogSink.h"
#include "engine/NullAudioOutput.h"
#include "engine/World.h"

namespace tankyard::engine {

// A World without window or sound for tests and headless runs: a fake clock, a memory log,
// silent audio and in-memory resources, with helpers to build scenes and step frames.
//
// Stepping moves engine time and the fake UTC clock together, as a real run does; AdvanceClock
// moves the clock alone (the device clock jumping, or time spent with the game closed).
class HeadlessWorld {
public:
    static constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 60.0;

    explicit HeadlessWorld(std::int64_t utcNowTicks = FakeClock::DEFAULT_START_TICKS);

    World& GetWorld() { return world_; }
    FakeClock& GetClock() { return *clock_; }
    MemoryLogSink& GetLogSink() { return *logSink_; }
    NullAudioOutput& GetAudio() { return *audio_; }
    MapResourceProvider& GetResources() { return *resources_; }

    void RegisterScene(std::string name, SceneBuilder builder);
    // Registers and loads the start-up scene at once; its objects start in the next Step.
    Scene& LoadStartupScene(std::string name, SceneBuilder builder);
    // Loads a registered scene additively and steps the one frame that completes the load.
    Scene& LoadScene(std::string_view name, double frameSeconds = DEFAULT_FRAME_SECONDS);

    void Step(int frames = 1, double frameSeconds = DEFAULT_FRAME_SECONDS);
    // Steps whole frames until at least this much time has passed.
    void StepSeconds(double seconds, double frameSeconds = DEFAULT_FRAME_SECONDS);
    void AdvanceClock(double seconds) { clock_->AdvanceSeconds(seconds); }

    // The object at a path of names from a scene root ("Canvas/Shop/Buy"), inactive objects
    // included; nullptr when there is none.
    GameObject* Find(std::string_view path) const;

    template <typename T>
    T* FindObjectOfType(IncludeInactive include = IncludeInactive::No) const {
        return world_.FindObjectOfType<T>(include);
    }

private:
    FakeClock* clock_;
    std::shared_ptr<MemoryLogSink> logSink_;
    NullAudioOutput* audio_;
    std::shared_ptr<MapResourceProvider> resources_;
    World world_;
};

}  // namespace tankyard::engine
