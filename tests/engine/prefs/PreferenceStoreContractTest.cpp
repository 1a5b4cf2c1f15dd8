/*
 * Runs the same tests on the in-memory and the SQLite store through their common interface, so
 * both keep the same rules for reading, overwriting and deleting. The memory store's flush
 * snapshot is tested separately on its concrete type.
 */
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace tankyard::engine {
namespace {

// What every store promises before anything is flushed; the file-backed store's persistence is
// tested on its own.
template <typename Store>
class PreferenceStoreContractTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> MakeStore() {
        // Chosen at compile time: the other branch is not instantiated, so a store needs only the
        // constructor its own branch calls.
        if constexpr (std::is_same_v<Store, SqlitePreferenceStore>) {
            return std::make_unique<SqlitePreferenceStore>(directory_.Path() / "prefs.sqlite3");
        } else {
            return std::make_unique<Store>();
        }
    }

private:
    // Outlives the store, which is a local of the test body and may keep its file in here.
    TemporaryFolder directory_;
};

using StoreTypes = ::testing::Types<MemoryPreferenceStore, SqlitePreferenceStore>;
TYPED_TEST_SUITE(PreferenceStoreContractTest, StoreTypes);

TYPED_TEST(PreferenceStoreContractTest, AbsentKeyReadsAsEmptyTextAndEmptyValueIsPresent) {
    const auto store = this->MakeStore();
    store->Set("EMPTY", "");

    // Get cannot tell an absent key from an empty value; Has can.
    EXPECT_EQ(store->Get("MONEY"), "");
    EXPECT_FALSE(store->Has("MONEY"));
    EXPECT_EQ(store->Get("EMPTY"), "");
    EXPECT_TRUE(store->Has("EMPTY"));
}

TYPED_TEST(PreferenceStoreContractTest, SetOverwritesAndDeleteAllEmptiesAtOnce) {
    const auto store = this->MakeStore();
    store->Set("MONEY", "8000");
    store->Set("MONEY", "12345.67");
    store->Set("CRYSTALS", "10");
    EXPECT_EQ(store->Get("MONEY"), "12345.67");

    store->DeleteAll();
    EXPECT_FALSE(store->Has("MONEY"));
    EXPECT_FALSE(store->Has("CRYSTALS"));

    store->Set("CRYSTALS", "11");
    EXPECT_EQ(store->Get("CRYSTALS"), "11");
}

TEST(MemoryPreferenceStoreTest, FlushedValuesAreASnapshotOfTheLastFlush) {
    MemoryPreferenceStore store;
    store.Set("MONEY", "8000");
    store.Flush();
    // Neither this change nor the deletion is flushed, so the snapshot still holds 8000.
    store.Set("MONEY", "9000");
    store.DeleteAll();

    EXPECT_EQ(store.FlushCount(), 1U);
    ASSERT_TRUE(store.FlushedValues().contains("MONEY"));
    EXPECT_EQ(store.FlushedValues().at("MONEY"), "8000");
}

}  // namespace
}  // namespace tankyard::engine
