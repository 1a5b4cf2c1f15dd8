/*
 * Checks where ContentSource looks for game content and which URL it makes of it. Candidates lists
 * folders in order of preference, InstalledFolder picks one of them for a given executable, and
 * Url turns that folder into a file URL unless the settings name another address.
 */
#include "app/ContentSource.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace tankyard {
namespace {

TEST(ContentSource, PrefersTheContentInstalledBesideTheExecutable) {
    const TemporaryFolder prefix;
    const std::filesystem::path executable = prefix.Path() / "bin" / "tankyard";
    const std::filesystem::path installed = prefix.Path() / "share" / "tankyard" / "content";
    // The folder does not exist yet: candidates are worked out from the executable's path alone,
    // so bin/tankyard leads to share/tankyard/content beside bin.
    EXPECT_EQ(ContentSource::Candidates(executable).front(), installed);

    std::filesystem::create_directories(installed);
    // The unnamed stream closes at the end of this statement, so the catalogue is complete before
    // the lookup.
    std::ofstream(installed / "catalogue.json") << "{\"packages\": []}";
    EXPECT_EQ(ContentSource::InstalledFolder(executable), installed);
    EXPECT_EQ(ContentSource::Url(Settings(), executable), "file://" + installed.string());
}

TEST(ContentSource, ARunFromTheBuildTreeReadsTheBuildsContent) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path executable = elsewhere.Path() / "tankyard";
    // Unless the game was also installed under its configured prefix, which comes first.
    const std::filesystem::path prefix = ContentSource::Candidates(executable)[1];
    // The expected folder depends on the machine, so the test looks for the same catalogue before
    // it decides.
    const bool installed = std::filesystem::exists(prefix / "catalogue.json");
    EXPECT_EQ(ContentSource::InstalledFolder(executable),
              installed ? prefix : std::filesystem::path(TANKYARD_BINARY_DIR) / "content");
}

TEST(ContentSource, TheSettingNamesAnyOtherRemote) {
    Settings::Values values;
    values.contentUrl = "http://127.0.0.1:8080/tankyard";
    EXPECT_EQ(ContentSource::Url(Settings(values), "/usr/bin/tankyard"),
              "http://127.0.0.1:8080/tankyard");
}

}  // namespace
}  // namespace tankyard
