/*
 * Checks that building the content again gives the same files, byte for byte, as the build's own
 * content folder, and that icon paths keep their format. Both trees are read into maps from
 * relative path to bytes, which are then compared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ContentBuilder.h"

namespace tankyard {
namespace {

// Keys are relative to `directory`, so trees under different roots can be compared. Folders
// themselves are left out.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            files[std::filesystem::relative(entry.path(), directory).string()] = bytes.str();
        }
    }
    return files;
}

TEST(ContentBuilder, RebuildGivesTheBuildsBytes) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path rebuilt = std::filesystem::temp_directory_path() /
                                          ("tankyard-content-" + std::to_string(getpid()));
    ContentBuilder::BuildContent(rebuilt);
    const auto expected = FilesBelow(std::filesystem::path(TANKYARD_BINARY_DIR) / "content");
    const auto actual = FilesBelow(rebuilt);
    // Both trees are in memory by now; removing the folder before the assertions cleans up even
    // when one of them ends the test.
    std::filesystem::remove_all(rebuilt);
    // With equal counts, finding each expected path below also rules out extra files.
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual.size(), 4u + 88u + 1u);
    for (const auto& [path, bytes] : expected) {
        const auto found = actual.find(path);
        ASSERT_NE(found, actual.end()) << path;
        // EXPECT_TRUE on the comparison keeps a failure from printing whole binary files.
        EXPECT_TRUE(found->second == bytes) << path << " differs";
    }
}

TEST(ContentBuilder, IconPathsFollowTheResourceLayout) {
    // The number is padded to two digits: 3 becomes 03, 22 stays.
    EXPECT_EQ(ContentBuilder::IconPath(VehicleType::TIGER, 3, "Engine"),
              "PARTS_ICONS/TIGER/03 - Engine.png");
    EXPECT_EQ(ContentBuilder::IconPath(VehicleType::STUG3, 22, "Main Gun"),
              "PARTS_ICONS/STUG3/22 - Main Gun.png");
}

}  // namespace
}  // namespace tankyard
