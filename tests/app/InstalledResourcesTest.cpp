/*
 * Checks how InstalledResources::Open chooses among candidate content folders. The first folder
 * with a catalogue.json supplies the icons; if none has one, Open returns null and logs a single
 * warning. The fixture builds folders below a temporary one and passes Open a log with an
 * in-memory sink, so a test can read back what was logged.
 */
#include "app/InstalledResources.h"

#include "engine/MemoryLogSink.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace tankyard {
namespace {

class InstalledResourcesTest : public testing::Test {
protected:
    InstalledResourcesTest() { log.AddSink(sink); }

    // A folder with a catalogue and one icon, below the temporary folder.
    std::filesystem::path InstalledContent(const std::string& name, const std::string& icon) {
        const std::filesystem::path content = folder.Path() / name;
        std::filesystem::create_directories(content / "PARTS_ICONS/TIGER");
        std::ofstream(content / "catalogue.json") << "{\"packages\": []}";
        std::ofstream(content / "PARTS_ICONS/TIGER/03 - Engine.png") << icon;
        return content;
    }

    TemporaryFolder folder;
    std::shared_ptr<engine::MemoryLogSink> sink = std::make_shared<engine::MemoryLogSink>();
    engine::Log log;
};

TEST_F(InstalledResourcesTest, ServesTheIconsOfTheFirstFolderWithACatalogue) {
    // List order is search order. The first folder gets an icon under the same name but no
    // catalogue, so an Open that looked for icons alone would serve "no catalogue" and fail the
    // comparison below.
    const std::vector<std::filesystem::path> folders = {
            folder.Path() / "empty", InstalledContent("first", "first engine"),
            InstalledContent("second", "second engine")};
    std::filesystem::create_directories(folders.front() / "PARTS_ICONS/TIGER");
    std::ofstream(folders.front() / "PARTS_ICONS/TIGER/03 - Engine.png") << "no catalogue";

    const auto provider = InstalledResources::Open(folders, log);
    ASSERT_NE(provider, nullptr);
    const std::string expected = "first engine";
    EXPECT_EQ(provider->Load("PARTS_ICONS/TIGER/03 - Engine"),
              engine::ResourceBytes(expected.begin(), expected.end()));
    // Passing over a folder is not worth a warning once a later one serves.
    EXPECT_TRUE(sink->Entries().empty());
}

TEST_F(InstalledResourcesTest, WithoutContentOneWarningNamesEveryFolderTried) {
    // Neither folder is created, so Open also has to cope with paths that do not exist.
    const std::vector<std::filesystem::path> folders = {folder.Path() / "beside",
                                                        folder.Path() / "prefix"};
    EXPECT_EQ(InstalledResources::Open(folders, log), nullptr);
    ASSERT_EQ(sink->Entries().size(), 1U);
    const engine::LogEntry& line = sink->Entries().front();
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    for (const auto& tried : folders) {
        EXPECT_NE(line.message.find(tried.string()), std::string::npos) << line.message;
    }
}

}  // namespace
}  // namespace tankyard
