/*
 * Checks that a load request stays pending until the world is stepped, and then ends with either
 * the bytes or null.
 */
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "support/ErrorLog.h"

namespace tankyard::engine {
namespace {

TEST(ResourceStoreTest, RequestIsAnsweredInTheNextFrame) {
    HeadlessWorld headless;
    headless.GetResources().Set("PARTS_ICONS/TIGER/03 - Engine", {1, 2, 3});
    ResourceStore& store = headless.GetWorld().GetResources();

    const auto found = store.LoadAsync("PARTS_ICONS/TIGER/03 - Engine");
    const auto missing = store.LoadAsync("PARTS_ICONS/TIGER/99 - Nothing");
    EXPECT_FALSE(found->IsDone());
    headless.Step();

    ASSERT_TRUE(found->IsDone());
    // A null result stops the test here, before the next line dereferences it.
    ASSERT_NE(found->Result(), nullptr);
    EXPECT_EQ(*found->Result(), (ResourceBytes{1, 2, 3}));
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Result(), nullptr);
}

class BrokenProvider : public ResourceProvider {
public:
    std::optional<ResourceBytes> Load(std::string_view) override {
        throw std::runtime_error("disk read error");
    }
};

// A provider that throws must give the same null result as an absent resource, so a caller waiting
// for IsDone is not left hanging. The log line is what tells the two apart.
TEST(ResourceStoreTest, FailingProviderCompletesEmptyWithALogLine) {
    HeadlessWorld headless;
    ResourceStore& store = headless.GetWorld().GetResources();
    store.SetProvider(std::make_shared<BrokenProvider>());

    const auto request = store.LoadAsync("icon");
    headless.Step();

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), nullptr);
    ExpectErrorLog("'icon' could not be read: disk");
}

}  // namespace
}  // namespace tankyard::engine
