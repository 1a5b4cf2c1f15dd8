#include "app/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace tankyard {
namespace {

// A settings file is the player's to edit, and a pasted blob must not become a log line of
// megabytes: an unknown key is quoted by its start and length.
TEST(SettingsQuoting, UnknownKeyOfMegabytesIsQuotedByItsStart) {
    const std::string key(1024 * 1024, 'k');
    const auto result = Settings::Parse("{\"" + key + "\": 1}", "a.json");
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0], "settings: a.json: unknown key \"" + std::string(40, 'k') +
                                          "… (1048576 characters)\" ignored");
}

}  // namespace
}  // namespace tankyard
