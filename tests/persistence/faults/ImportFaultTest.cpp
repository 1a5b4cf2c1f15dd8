#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/SaveTransfer.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "persistence/SaveSamples.h"
#include "scenes/GameSaveKeys.h"
#include "support/FaultVfs.h"
#include "support/TemporaryFolder.h"

namespace tankyard {
namespace {

using testing::FaultVfs;
using testing::Values;
using Operation = FaultVfs::Operation;

// Every saved key the file holds, read through SQLite's own file system.
Values Held(const std::filesystem::path& save) {
    const engine::SqlitePreferenceStore store(save);
    Values held;
    for (const std::string& key : GameSaveKeys::Registry().Names()) {
        if (store.Has(key)) {
            held.emplace(key, store.Get(key));
        }
    }
    return held;
}

// A save of a new game, and an import file with a whole save played a while, both beside each
// other in a folder of their own.
class ImportFaultTest : public ::testing::Test {
public:
    ImportFaultTest() : before_(testing::NewSave()), imported_(testing::GoodSave()) {}

    void StartOver() {
        folder_.emplace();
        {
            engine::SqlitePreferenceStore store(Save());
            testing::Fill(store, before_);
        }
        std::ofstream(ImportFile())
                << transfer_.Export(SaveTransfer::Values(imported_.begin(), imported_.end()));
    }

    int Import() {
        std::ostringstream out;
        std::ostringstream errors;
        return transfer_.RunImport(Save(), ImportFile(), out, errors);
    }

    [[nodiscard]] std::filesystem::path Save() const { return folder_->Path() / "prefs.sqlite3"; }
    [[nodiscard]] std::filesystem::path ImportFile() const {
        return folder_->Path() / "import.json";
    }

protected:
    FaultVfs vfs_{FaultVfs::Default::Yes};
    const Values before_;
    const Values imported_;

private:
    const SaveTransfer transfer_{GameSaveKeys::Registry()};
    std::optional<TemporaryFolder> folder_;
};

// Each write, sync and open of an import fails in turn. The save then holds either the whole
// save it had or the whole import, never a mix, and the import run again once the disk works
// puts the whole import in.
TEST_F(ImportFaultTest, EveryFaultLeavesOneWholeSaveAndTheNextImportWorks) {
    struct Fault {
        Operation operation;
        int code;
        const char* name;
    };
    const Fault faults[] = {
            {Operation::Write, SQLITE_IOERR_WRITE, "write error"},
            {Operation::Write, SQLITE_FULL, "full disk"},
            {Operation::Sync, SQLITE_IOERR_FSYNC, "sync error"},
            {Operation::Open, SQLITE_CANTOPEN, "open error"},
    };
    int faultPoints = 0;
    for (const Fault& fault : faults) {
        StartOver();
        vfs_.ResetCounts();
        ASSERT_EQ(Import(), 0);
        const int calls = vfs_.Count(fault.operation);
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(fault.name) + " at call " + std::to_string(n));
            StartOver();
            vfs_.ResetCounts();
            vfs_.FailNth(fault.operation, n, fault.code);
            const int exitCode = Import();
            ASSERT_TRUE(vfs_.Struck());
            vfs_.Heal();
            const Values held = Held(Save());
            EXPECT_TRUE(held == before_ || held == imported_) << "a mix of both saves";
            if (exitCode == 0) {
                EXPECT_EQ(held, imported_) << "the import said it succeeded";
            }
            ASSERT_EQ(Import(), 0);
            EXPECT_EQ(Held(Save()), imported_);
            ++faultPoints;
        }
    }
    RecordProperty("fault_points", faultPoints);
}

}  // namespace
}  // namespace tankyard
