/*
 * Drives the content cache with the built Tiger package: BeginWrite gives a writer, Append feeds
 * it bytes and Commit accepts or refuses the whole. The tests then judge the result by the file
 * names in the cache folder and by MissingBytes. Each test has a temporary folder of its own,
 * while the catalogue entry and package bytes are shared and must be copied before a change.
 */
#include "content/ContentCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuiltContent.h"
#include "engine/Log.h"
#include "engine/MemoryLogSink.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"

namespace tankyard::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContentCacheTest : public ::testing::Test {
protected:
    ContentCacheTest() { log.AddSink(logSink); }

    std::shared_ptr<engine::MemoryLogSink> logSink = std::make_shared<engine::MemoryLogSink>();
    // `log` and `folder` are declared before `cache` because its initializer uses both; members
    // are built in this order and destroyed in reverse.
    engine::Log log;
    TemporaryFolder folder;
    ContentCache cache{folder.Path() / "content", log};
    const ContentCatalogue::Entry& tiger = *BuiltContent::Catalogue().Find("Tiger");
    const std::vector<uint8_t>& package = BuiltContent::Package("Tiger");
};

TEST_F(ContentCacheTest, ADownloadBecomesThePackageOnlyWithTheCataloguesSizeAndHash) {
    std::vector<uint8_t> flipped = package;
    // Flipping one bit keeps the size right, so only the hash can give this package away.
    flipped[flipped.size() - 1] ^= 0x80;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        // Null when Commit must succeed, otherwise a part of the problem it must return.
        const char* problem;
    } cases[] = {
            {"the package", package, nullptr},
            {"half of it", {package.begin(), package.begin() + package.size() / 2}, "size is "},
            {"one bit changed", flipped, "SHA-256 does not match the catalogue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ContentCacheWriter> writer = cache.BeginWrite(tiger);
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->Append(c.bytes));
        const std::optional<std::string> problem = writer->Commit();
        EXPECT_EQ(problem.has_value(), c.problem != nullptr);
        if (c.problem != nullptr) {
            EXPECT_THAT(*problem, ::testing::HasSubstr(c.problem));
            EXPECT_THAT(CacheFiles(cache.Folder()), IsEmpty());
            // A refused download counts for nothing: the entry's full size is still missing.
            EXPECT_EQ(cache.MissingBytes(tiger), tiger.size);
        } else {
            // The cached file is named by its digest, not by the catalogue's file name.
            EXPECT_THAT(CacheFiles(cache.Folder()), ElementsAre(tiger.sha256));
            EXPECT_EQ(cache.MissingBytes(tiger), 0u);
            // Empties the cache, so that a later case can't pass or fail because of this file.
            cache.Remove(tiger);
        }
    }
}

TEST_F(ContentCacheTest, AnUnfinishedDownloadLeavesNothingBehind) {
    std::unique_ptr<ContentCacheWriter> writer = cache.BeginWrite(tiger);
    ASSERT_TRUE(writer->Append({package.data(), 1000}));
    // The bytes are in a file of the cache folder while the writer lives; destroying the writer
    // without a Commit takes that file away.
    EXPECT_THAT(CacheFiles(cache.Folder()), ::testing::SizeIs(1));
    writer.reset();
    EXPECT_THAT(CacheFiles(cache.Folder()), IsEmpty());

    writer = cache.BeginWrite(tiger);
    ASSERT_TRUE(writer->Append(package));
    // The package already fills the catalogue's size, so a single byte more is refused here,
    // without waiting for Commit.
    EXPECT_FALSE(writer->Append({package.data(), 1}));
    EXPECT_THAT(writer->Problem(), ::testing::HasSubstr("more bytes than the catalogue's"));
}

TEST_F(ContentCacheTest, ADigestThatIsNotOneNeverNamesAFile) {
    ExpectErrorLog("has a SHA-256 that cannot name a cache file");
    // The digest becomes a file name, so one with path separators or of only six characters must
    // be turned down before a file is opened.
    for (const char* digest : {"../../escaped", "", "ABCDEF"}) {
        SCOPED_TRACE(digest);
        ContentCatalogue::Entry entry = tiger;
        entry.sha256 = digest;
        // An entry that can't be cached is reported as wholly missing, not as an error to the
        // caller.
        EXPECT_EQ(cache.MissingBytes(entry), tiger.size);
        EXPECT_EQ(cache.BeginWrite(entry), nullptr);
        EXPECT_TRUE(logSink->Contains(engine::LogLevel::Error, "cannot name a cache file"));
    }
    // Nothing was created beside the cache's folder, nor inside it.
    EXPECT_THAT(CacheFiles(folder.Path()), ElementsAre("content"));
    EXPECT_THAT(CacheFiles(cache.Folder()), IsEmpty());
}

}  // namespace
}  // namespace tankyard::testing
