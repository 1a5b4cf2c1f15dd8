/*
 * Builds a real folder of files, directories and links, then asks a provider for resource paths
 * and compares the bytes it returns. A resource path has no extension; the provider appends its
 * own, in the order given. The table of load cases covers what must be found and the ways a path
 * could leave the folder, which must all come back empty. The remaining tests cover absolute
 * paths, the order of extensions and unusual roots.
 */
#include "engine/DirectoryResourceProvider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "support/TemporaryFolder.h"

namespace tankyard::engine {
namespace {

// A content folder with one icon, a folder whose name looks like an icon's and, beside the
// folder, a file that no resource path may reach.
class DirectoryResourceProviderTest : public testing::Test {
protected:
    DirectoryResourceProviderTest() {
        // Also creates the folders above it, which the writes and links below need. This is a
        // directory despite its .png name.
        std::filesystem::create_directories(Root() / "PARTS_ICONS/TIGER/04 - Hull.png");
        Write(Root() / "PARTS_ICONS/TIGER/03 - Engine.png", "engine icon");
        Write(Outside(), "secret");
        // The link lies inside the folder but its target does not, so checking the path's text
        // alone would let it through.
        std::filesystem::create_symlink(Outside(), Root() / "PARTS_ICONS/TIGER/05 - Link.png");
        // A relative target is resolved from the link's own folder, so this one stays inside.
        std::filesystem::create_symlink("03 - Engine.png",
                                        Root() / "PARTS_ICONS/TIGER/06 - Alias.png");
    }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(file, std::ios::binary) << text;
    }

    static ResourceBytes Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    std::filesystem::path Root() const { return folder.Path() / "content"; }
    // Sits right beside the content folder and ends in .png, so "../secret" leads to a file that
    // exists: an empty load then proves a refusal and not merely a missing file.
    std::filesystem::path Outside() const { return folder.Path() / "secret.png"; }

    TemporaryFolder folder;
};

struct LoadCase {
    std::string name;
    std::string path;
    // The file's text; nothing when the load must come back empty.
    std::optional<std::string> expected;

    // GoogleTest finds this by its name and prints the row's short name instead of its raw bytes.
    friend void PrintTo(const LoadCase& row, std::ostream* out) { *out << row.name; }
};

// Adds the table's parameter to the fixture, so each row gets a folder built afresh.
class DirectoryResourceProviderLoads : public DirectoryResourceProviderTest,
                                       public testing::WithParamInterface<LoadCase> {};

TEST_P(DirectoryResourceProviderLoads, ServesFilesInsideTheFolderOnly) {
    DirectoryResourceProvider provider(Root(), {".png"});
    const auto loaded = provider.Load(GetParam().path);
    if (GetParam().expected) {
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, Bytes(*GetParam().expected));
    } else {
        EXPECT_FALSE(loaded);
    }
}

// In the row with the NUL, the character is appended as a char because a string literal passed as
// a C string would end there. The row names also become test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
        Paths, DirectoryResourceProviderLoads,
        testing::Values(
                LoadCase{"Found", "PARTS_ICONS/TIGER/03 - Engine", "engine icon"},
                LoadCase{"LinkInsideTheFolder", "PARTS_ICONS/TIGER/06 - Alias", "engine icon"},
                LoadCase{"Missing", "PARTS_ICONS/TIGER/99 - Nothing", std::nullopt},
                // The extension goes after the path, never instead of a missing one.
                LoadCase{"ExtensionGiven", "PARTS_ICONS/TIGER/03 - Engine.png", std::nullopt},
                LoadCase{"Folder", "PARTS_ICONS/TIGER/04 - Hull", std::nullopt},
                LoadCase{"Empty", "", std::nullopt}, LoadCase{"Parent", "../secret", std::nullopt},
                LoadCase{"ParentInside", "PARTS_ICONS/../../secret", std::nullopt},
                // Even a ".." that comes back into the folder is refused.
                LoadCase{"ParentAndBack", "PARTS_ICONS/../PARTS_ICONS/TIGER/03 - Engine",
                         std::nullopt},
                LoadCase{"LinkLeavingTheFolder", "PARTS_ICONS/TIGER/05 - Link", std::nullopt},
                // The system would read the name only up to the NUL, a file the path does not
                // name.
                LoadCase{"NulInTheName",
                         std::string("PARTS_ICONS/TIGER/03 - Engine.png") + '\0' + "x",
                         std::nullopt}),
        [](const auto& info) { return info.param.name; });

TEST_F(DirectoryResourceProviderTest, AnAbsolutePathIsRefusedEvenInsideTheFolder) {
    DirectoryResourceProvider provider(Root(), {".png"});
    // The extension is left off, as in a valid resource path, so the path being absolute is the
    // only reason for the refusal.
    EXPECT_FALSE(provider.Load((Root() / "PARTS_ICONS/TIGER/03 - Engine").string()));
}

TEST_F(DirectoryResourceProviderTest, TriesTheExtensionsInTheirOrder) {
    // The engine now has both a .png and a .jpg, and the extension listed first must win. The gun
    // has only a .jpg, so the search has to go on to the second.
    Write(Root() / "PARTS_ICONS/TIGER/03 - Engine.jpg", "engine photo");
    Write(Root() / "PARTS_ICONS/TIGER/07 - Gun.jpg", "gun photo");
    DirectoryResourceProvider provider(Root(), {".png", ".jpg"});
    EXPECT_EQ(provider.Load("PARTS_ICONS/TIGER/03 - Engine"), Bytes("engine icon"));
    EXPECT_EQ(provider.Load("PARTS_ICONS/TIGER/07 - Gun"), Bytes("gun photo"));
}

TEST_F(DirectoryResourceProviderTest, AMissingRootServesNothing) {
    // Constructing a provider on a missing folder must not throw; only the load comes back empty.
    DirectoryResourceProvider provider(folder.Path() / "nowhere", {".png"});
    EXPECT_FALSE(provider.Load("PARTS_ICONS/TIGER/03 - Engine"));
}

TEST_F(DirectoryResourceProviderTest, ARootGivenThroughParentsAndLinksStillServesItsFiles) {
    std::filesystem::create_symlink(Root(), folder.Path() / "linked");
    // The ban on ".." applies to resource paths, not to the root. Files under a linked root must
    // still count as inside it, which requires comparing resolved paths.
    DirectoryResourceProvider provider(folder.Path() / "linked/../linked", {".png"});
    EXPECT_EQ(provider.Load("PARTS_ICONS/TIGER/03 - Engine"), Bytes("engine icon"));
}

}  // namespace
}  // namespace tankyard::engine
