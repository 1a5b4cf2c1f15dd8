/*
 * Drives a game scene through a series of failing saves and one that works, and checks the save
 * notice after each frame. FailingStore raises the chosen failure, and the banner and its text are
 * read back through the scene.
 */
#include "ui/savestatus/UISaveStatus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/FailingStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "support/ErrorLog.h"
#include "ui/savestatus/SaveStatusPaths.h"

namespace tankyard {
namespace {

using testing::FailingStore;
using testing::GameSceneWorld;
using Cause = FailingStore::Cause;

// The player sees the notice for as long as saving fails, with the cause in words, and it goes
// with the first save that works.
TEST(UISaveStatus, ShowsWhySavingFailsUntilItWorksAgain) {
    struct Frame {
        std::optional<Cause> failure;
        bool shown;
        const char* message;
    };
    // The rows run in order on one scene, so each starts from the state the last one left. The
    // repeated disk-full row checks that the notice stays up, the next two that its text follows a
    // new cause, and the last that it goes and its text is emptied.
    const Frame frames[] = {
            {Cause::DiskFull, true, "Progress can't be saved: the disk is full"},
            {Cause::DiskFull, true, "Progress can't be saved: the disk is full"},
            {Cause::ReadOnly, true, "Progress can't be saved: the save file is read-only"},
            {Cause::Other, true, "Progress can't be saved: the save file can't be written"},
            {std::nullopt, false, ""},
    };
    ExpectErrorLog("Progress can't be saved");
    FailingStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene(store, backup);
    // A frame without a failure comes first, to show that the banner starts hidden.
    scene.headless.Step();
    EXPECT_FALSE(scene.automation.ReadState(SaveStatusPaths::BANNER).active);

    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.message);
        store.failure = frame.failure;
        scene.headless.Step();
        EXPECT_EQ(scene.automation.ReadState(SaveStatusPaths::BANNER).active, frame.shown);
        EXPECT_EQ(scene.Read(SaveStatusPaths::MESSAGE_TEXT), frame.message);
    }
}

}  // namespace
}  // namespace tankyard
