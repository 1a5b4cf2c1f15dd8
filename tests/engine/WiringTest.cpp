/*
 * Checks that a present reference passes and that a null one is reported with the owner's object
 * name and the caller's text, through a false result and an error log line when NDEBUG is defined
 * and by ending the process otherwise.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "engine/Wiring.h"
#include "support/ErrorLog.h"

namespace tankyard::engine {
namespace {

class Wired final : public Component {};

TEST(WiringTest, APresentReferenceIsWired) {
    HeadlessWorld world;
    Wired* owner = nullptr;
    world.LoadStartupScene(
            "S", [&](Scene& scene) { owner = &scene.CreateRoot("Owner").AddComponent<Wired>(); });
    const int reference = 0;
    EXPECT_TRUE(IsWired(*owner, &reference, "the reference"));
}

TEST(WiringTest, AMissingReferenceNamesTheComponentTheObjectAndTheFix) {
    HeadlessWorld world;
    Wired* owner = nullptr;
    world.LoadStartupScene(
            "S", [&](Scene& scene) { owner = &scene.CreateRoot("Owner").AddComponent<Wired>(); });
#ifdef NDEBUG
    EXPECT_FALSE(IsWired(*owner, nullptr, "the label: build it first"));
    ExpectErrorLog("on \"Owner\" is missing the label: build it first");
#else
    // The call dies in a child process, so its message is matched on standard error and not in a
    // log here.
    EXPECT_DEATH(static_cast<void>(IsWired(*owner, nullptr, "the label: build it first")),
                 "on \"Owner\" is missing the label: build it first");
#endif
}

}  // namespace
}  // namespace tankyard::engine
