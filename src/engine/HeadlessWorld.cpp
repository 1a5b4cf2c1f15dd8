/*
 * Hands its fakes to the World and keeps a way to reach them: raw pointers to the clock and audio
 * output, which it passes on as unique_ptr, and shared ownership of the log sink and resources.
 * Scenes are registered under a name and then loaded by it, an additive load taking one Step.
 * StepSeconds turns a duration into a frame count and leaves the stepping to Step.
 */
#include "engine/HeadlessWorld.h"

#include <cmath>
#include <stdexcept>

namespace tankyard::engine {

namespace {

std::unique_ptr<FakeClock> MakeClock(std::int64_t utcNowTicks, FakeClock*& keep) {
    auto clock = std::make_unique<FakeClock>(utcNowTicks);
    keep = clock.get();
    return clock;
}

}  // namespace

// MakeClock fills clock_ while world_ is being initialised. This works because clock_ is declared
// before world_; in the other order its nullptr initialiser would wipe the pointer.
HeadlessWorld::HeadlessWorld(std::int64_t utcNowTicks)
    : clock_(nullptr),
      logSink_(std::make_shared<MemoryLogSink>()),
      audio_(nullptr),
      resources_(std::make_shared<MapResourceProvider>()),
      world_(MakeClock(utcNowTicks, clock_)) {
    world_.GetLog().AddSink(logSink_);
    auto audio = std::make_unique<NullAudioOutput>();
    audio_ = audio.get();
    world_.SetAudioOutput(std::move(audio));
    world_.GetResources().SetProvider(resources_);
}

void HeadlessWorld::RegisterScene(std::string name, SceneBuilder builder) {
    world_.GetScenes().Register(std::move(name), std::move(builder));
}

Scene& HeadlessWorld::LoadStartupScene(std::string name, SceneBuilder builder) {
    // Copied first because name is moved into the registration, yet is still needed for the load
    // and the error text.
    const std::string sceneName = name;
    RegisterScene(std::move(name), std::move(builder));
    Scene* scene = world_.GetScenes().LoadStartupScene(sceneName);
    if (scene == nullptr) {
        throw std::logic_error("The start-up scene '" + sceneName + "' did not load");
    }
    return *scene;
}

Scene& HeadlessWorld::LoadScene(std::string_view name, double frameSeconds) {
    const auto operation = world_.GetScenes().LoadSceneAsync(name);
    Step(1, frameSeconds);
    if (operation->GetScene() == nullptr) {
        throw std::logic_error("Scene '" + std::string(name) + "' did not load");
    }
    return *operation->GetScene();
}

void HeadlessWorld::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code run by this frame already reads the UTC time of the
        // frame's end.
        clock_->Advance(Time::SecondsToTicks(frameSeconds));
        world_.Step(frameSeconds);
    }
}

void HeadlessWorld::StepSeconds(double seconds, double frameSeconds) {
    const std::int64_t frameTicks = Time::SecondsToTicks(frameSeconds);
    if (frameTicks <= 0) {
        throw std::invalid_argument("StepSeconds needs a frame time above 0");
    }
    const std::int64_t totalTicks = Time::SecondsToTicks(seconds);
    // Rounds up to whole frames: 10 ticks at 4 per frame give (10 + 3) / 4 = 3 frames, while 8
    // ticks give exactly 2. Zero seconds step no frame.
    const std::int64_t frames = (totalTicks + frameTicks - 1) / frameTicks;
    Step(static_cast<int>(frames), frameSeconds);
}

GameObject* HeadlessWorld::Find(std::string_view path) const {
    return world_.GetScenes().FindAtPath(path);
}

}  // namespace tankyard::engine
