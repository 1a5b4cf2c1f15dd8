#pragma once

#include <string>

#include "FuzzCheck.h"
#include "FuzzLog.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "numbers/BigNumber.h"
#include "persistence/MemorySaveBackup.h"
#include "persistence/SaveSamples.h"
#include "persistence/SaveWorld.h"

namespace tankyard::fuzz {

using testing::Values;

// One start of the game on a store holding `values`: what it loaded and what its first frame
// wrote.
struct SaveRun {
    Values written;
    // The damaged-save path ran: the save was kept aside and started again.
    bool damaged = false;
    // The error lines the run logged, one per line.
    std::string errors;
    BigNumber money;
    int crystals = 0;
};

// The store is emptied after the load, so that what the next frame writes is all it holds: a
// value the load skipped (the rest of a step that a short boost list ended) is no part of it.
inline SaveRun RunSave(const Values& values) {
    FuzzLog::Clear();
    engine::MemoryPreferenceStore store;
    testing::Fill(store, values);
    MemorySaveBackup backup;
    SaveRun run;
    {
        testing::SaveWorld world(store, backup);
        run.money = world.money->UserMoney();
        run.crystals = world.crystals->Crystals();
        store.DeleteAll();
        world.Step();
    }
    run.written = {store.FlushedValues().begin(), store.FlushedValues().end()};
    run.damaged = !backup.Backups().empty();
    run.errors = FuzzLog::Joined();
    return run;
}

// The first key whose value differs between the two, with both values.
inline std::string FirstDifference(const Values& a, const Values& b) {
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second != value) {
            return key + ": \"" + value + "\" then \"" +
                   (other == b.end() ? std::string("(none)") : other->second) + "\"";
        }
    }
    for (const auto& [key, value] : b) {
        if (!a.contains(key)) {
            return key + ": (none) then \"" + value + "\"";
        }
    }
    return "none";
}

// What a new game writes in its first frame, made once.
inline const Values& NewSave() {
    static const Values save = testing::NewSave();
    return save;
}

// A second start on what the first one wrote loads cleanly and writes the same again.
inline void CheckWrittenSaveIsFixed(const SaveRun& first) {
    const SaveRun second = RunSave(first.written);
    Check(!second.damaged && second.errors.empty(),
          "what a frame wrote loads without an error:\n" + second.errors);
    Check(second.written == first.written, "a second load of what was written writes the same; " +
                                                   FirstDifference(first.written, second.written));
}

}  // namespace tankyard::fuzz
