/*
 * Drives the download manager from request to callback and checks what it loads, caches, fetches
 * and logs. The base fixture joins a content server, a temporary cache folder and a headless
 * world; tests that need a prepared cache or a file URL build their own world instead. The
 * dispatch fixture loads two packages first, so that its tests can count the exact frame in which
 * a callback runs. Evidence comes from the callbacks, the server's request counts, the files in
 * the cache and the error log.
 */
#include "content/DownloadManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "ContentServer.h"
#include "DeliveryWorld.h"
#include "content/ContentTemplate.h"
#include "content/ContentTransport.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"

namespace tankyard::testing {
namespace {

using ::testing::ElementsAre;

// The key has to be in the built catalogue, because the result of the search is dereferenced
// unchecked.
const ContentCatalogue::Entry& Entry(const std::string& key) {
    return *BuiltContent::Catalogue().Find(key);
}

// Opening the stream empties an existing file, so the bytes replace the old content completely.
// Binary mode keeps line-end bytes from being translated, which would change the package.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A component that the tests' template factory never adds, for asking a package for the wrong
// type.
class OtherComponent final : public engine::Component {};

class DownloadManagerTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the world has already stepped its first frame
    // when the server gets its files.
    DownloadManagerTest() { server.SetFiles(BuiltContent::Files()); }

    bool Logged(engine::LogLevel level, const std::string& text) {
        return world.headless.GetLogSink().Contains(level, text);
    }

    // The order of these three matters: the world is built from the server's address and the cache
    // path, and it is destroyed first, while both still exist.
    ContentServer server;
    TemporaryFolder cache;
    DeliveryWorld world{server.Url(), cache.Path()};
};

TEST_F(DownloadManagerTest, FirstStartDownloadsWithRisingProgressThenFindsThePackageCached) {
    // Slows the transfer down, since the check for a progress value strictly between 0 and 1 needs
    // frames to pass while the package is still arriving.
    server.SetPacing(4, std::chrono::milliseconds(30));
    const uint64_t size = Entry("Tiger").size;

    EXPECT_EQ(world.RequiredSize("Tiger").size, static_cast<int64_t>(size));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Asset download size: " + std::to_string(size)));

    const DeliveryWorld::DownloadAnswer first = world.Download("Tiger");
    ASSERT_NE(first.vehicle, nullptr);
    EXPECT_EQ(first.vehicle->type, VehicleType::TIGER);
    EXPECT_EQ(first.vehicle->partCount, 22u);
    ASSERT_FALSE(first.progress.empty());
    EXPECT_EQ(first.progress.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(first.progress.begin(), first.progress.end()));
    EXPECT_TRUE(std::all_of(first.progress.begin(), first.progress.end(),
                            [](float p) { return std::isfinite(p) && p >= 0.0f && p <= 1.0f; }));
    EXPECT_TRUE(std::any_of(first.progress.begin(), first.progress.end(),
                            [](float p) { return p > 0.0f && p < 1.0f; }));
    // Exactly one file, named by the package's hash, so nothing unfinished stays behind.
    EXPECT_THAT(CacheFiles(cache.Path()), ElementsAre(Entry("Tiger").sha256));

    EXPECT_EQ(world.RequiredSize("Tiger").size, 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Asset download size: 0"));
    const DeliveryWorld::DownloadAnswer second = world.Download("Tiger");
    // The same pointer means that the loaded template is handed out again, not built a second
    // time.
    EXPECT_EQ(second.vehicle, first.vehicle);
    EXPECT_TRUE(second.progress.empty());
    EXPECT_EQ(server.RequestCount("/TIGER.glb"), 1);
}

TEST_F(DownloadManagerTest, DamagedCachedFileReportsTheFullSizeAndIsFetchedAgain) {
    const std::vector<uint8_t>& package = BuiltContent::Package("Tiger");
    std::vector<uint8_t> flipped = package;
    // Flips a single bit and keeps the length, so comparing sizes cannot find this damage. The
    // other three cases change the length.
    flipped[1000] ^= 0x20;
    std::vector<uint8_t> longer = package;
    longer.push_back(0);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } damages[] = {{"one flipped byte", flipped},
                   {"truncated", {package.begin(), package.begin() + 5000}},
                   {"empty", {}},
                   {"one byte longer", longer}};
    const std::filesystem::path cached = cache.Path() / Entry("Tiger").sha256;
    int requests = 0;
    // From the second round on the vehicle has been loaded before, so the rounds also show that a
    // loaded template does not hide a damaged file. Each round must add exactly one request, which
    // gives 1, 2, 3 and 4, and leave the intact package in the cache.
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        WriteFile(cached, damage.bytes);
        EXPECT_EQ(world.RequiredSize("Tiger").size, static_cast<int64_t>(package.size()));
        EXPECT_NE(world.Download("Tiger").vehicle, nullptr);
        EXPECT_EQ(server.RequestCount("/TIGER.glb"), ++requests);
        EXPECT_EQ(ContentPackageLoader::ReadFile(cached), package);
    }
}

// Builds its own world because the files must lie in the cache before the manager starts. The
// sweep has to be done by the time the constructor returns, as the folder is checked without
// another step.
TEST(DownloadManagerStart, SweepsUnfinishedDownloadsAndKeepsEverythingElse) {
    TemporaryFolder cache;
    const std::string tiger = Entry("Tiger").sha256;
    WriteFile(cache.Path() / ".incoming-Ab12Cd", {1, 2, 3});
    WriteFile(cache.Path() / tiger, BuiltContent::Package("Tiger"));
    WriteFile(cache.Path() / "notes.txt", {4});

    DeliveryWorld world(ContentTransport::FileUrl(BuiltContent::Folder()), cache.Path());

    EXPECT_THAT(CacheFiles(cache.Path()), ElementsAre(tiger, "notes.txt"));
    EXPECT_EQ(world.RequiredSize("Tiger").size, 0);
}

// Both requests are made before a frame is stepped, so the second one meets the first while it is
// under way. One request at the server and one shared vehicle show that they were joined.
TEST_F(DownloadManagerTest, ASecondRequestForAKeyWaitsForTheFirstOnesDownload) {
    server.SetPacing(3, std::chrono::milliseconds(20));
    TestVehicle* first = nullptr;
    TestVehicle* second = nullptr;
    world.manager->DownloadAsync<TestVehicle>(
            "Tiger", [&](TestVehicle& vehicle) { first = &vehicle; }, nullptr, nullptr);
    world.manager->DownloadAsync<TestVehicle>(
            "Tiger", [&](TestVehicle& vehicle) { second = &vehicle; }, nullptr, nullptr);
    // No error callback is passed above, so a failed download shows up as the exception from this
    // wait.
    world.StepUntil([&] { return first != nullptr && second != nullptr; });

    EXPECT_EQ(first, second);
    EXPECT_EQ(server.RequestCount("/TIGER.glb"), 1);
}

TEST(EmbeddedRemote, DeliversEveryVehicleFromTheBuildsContentFolder) {
    TemporaryFolder cache;
    DeliveryWorld world(ContentTransport::FileUrl(BuiltContent::Folder()), cache.Path());
    const std::pair<const char*, VehicleType> vehicles[] = {{"Tiger", VehicleType::TIGER},
                                                            {"T-34", VehicleType::T34},
                                                            {"Sherman", VehicleType::SHERMAN},
                                                            {"StuG III", VehicleType::STUG3}};
    for (const auto& [key, type] : vehicles) {
        SCOPED_TRACE(key);
        EXPECT_EQ(world.RequiredSize(key).size, static_cast<int64_t>(Entry(key).size));
        const DeliveryWorld::DownloadAnswer answer = world.Download(key);
        ASSERT_NE(answer.vehicle, nullptr);
        EXPECT_EQ(answer.vehicle->type, type);
        EXPECT_EQ(world.RequiredSize(key).size, 0);
    }
    EXPECT_EQ(CacheFiles(cache.Path()).size(), 4u);
}

TEST_F(DownloadManagerTest, ABrokenCatalogueFailsAFirstStartButNotTheCatalogueReadBefore) {
    // A copy of its own, so breaking the catalogue here does not touch the files that other tests
    // use.
    auto files = BuiltContent::Files();
    files["catalogue.json"] = BuiltContent::Bytes("{\"packages\": [");
    server.SetFiles(files);
    EXPECT_EQ(world.RequiredSize("Tiger").errorKey, "Tiger");
    ExpectErrorLog("cannot be used: catalogue: not valid JSON");
    ExpectErrorLog("Content \"Tiger\": there is no catalogue to find it in");

    server.SetFiles(BuiltContent::Files());
    // The earlier failure must not stick: the next request has to read the repaired catalogue.
    EXPECT_NE(world.Download("Tiger").vehicle, nullptr);

    server.SetFiles(files);
    // Tiger was cached by the download above, so 0 shows that the older catalogue still answers.
    // An error would leave the size without a value, which does not equal 0.
    EXPECT_EQ(world.RequiredSize("Tiger").size, 0);
    ExpectErrorLog("the catalogue read before stays in use");
}

// Looks up and downloads the four vehicles once, so that later requests are answered from the
// cache without waiting for the network, frame by frame as the tests below count them.
class DispatchTest : public DownloadManagerTest {
protected:
    DispatchTest() {
        // Sherman is left out, and the size query test relies on that when it expects Sherman's
        // full size.
        for (const char* key : {"Tiger", "T-34"}) {
            // A constructor cannot use the ASSERT macros, so a failed download is recorded and the
            // test goes on.
            EXPECT_NE(world.Download(key).vehicle, nullptr);
        }
        // Has a reference but no catalogue entry, and so fails at a later point than "Unknown",
        // which has no reference at all.
        world.manager->references.push_back({"Panther", ContentReference("Panther")});
    }

    uint64_t Frame() { return world.headless.GetWorld().GetTime().FrameCount(); }

    // Writes entries such as "complete Tiger@1", where the number counts the frames since
    // startFrame.
    void Note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(Frame() - startFrame));
    }

    // Queues a request and returns without stepping. The key is captured by value because the
    // callbacks run after this call has ended.
    void Download(const std::string& key) {
        world.manager->DownloadAsync<TestVehicle>(
                key, [this, key](TestVehicle&) { Note("complete " + key); }, nullptr,
                [this](const std::string& errorKey) { Note("error " + errorKey); });
    }

    // Set before the constructor body loads the packages, so a test has to set it again right
    // before its first request, or those frames would be counted too.
    uint64_t startFrame = Frame();
    std::vector<std::string> journal;
};

// The requests mix failures and successes on purpose. In the one frame that answers them, Tiger
// and T-34 come first although "Unknown" was asked for before them.
TEST_F(DispatchTest, CompletionsComeBeforeErrorsEachInTheOrderTheyWereQueued) {
    ExpectErrorLog("no content reference for the key \"Unknown\"");
    ExpectErrorLog("Content \"Panther\": not in the catalogue");
    startFrame = Frame();
    Download("Unknown");
    Download("Tiger");
    Download("T-34");
    Download("Panther");
    world.headless.Step();
    // One more frame than needed, so that a late or repeated callback would show up in the journal
    // as an extra entry.
    world.headless.Step();

    EXPECT_THAT(journal, ElementsAre("complete Tiger@1", "complete T-34@1", "error Unknown@1",
                                     "error Panther@1"));
}

// Requests made inside a callback are not answered in the same pass, not even the one for the
// cached T-34. In frame 2 the usual order applies again: the completion comes first, although the
// failing request was made before it.
TEST_F(DispatchTest, AnErrorQueuedByACompletionCallbackWaitsForTheNextFrame) {
    ExpectErrorLog("no content reference for the key \"Unknown\"");
    startFrame = Frame();
    world.manager->DownloadAsync<TestVehicle>(
            "Tiger",
            [this](TestVehicle&) {
                Note("complete Tiger");
                Download("Unknown");
                Download("T-34");
            },
            nullptr, nullptr);
    world.headless.Step();
    world.headless.Step();
    world.headless.Step();

    EXPECT_THAT(journal, ElementsAre("complete Tiger@1", "complete T-34@2", "error Unknown@2"));
}

// The throwing callback is the first in the queue, so both the completion and the error behind it
// must still arrive in the same frame.
TEST_F(DispatchTest, ACallbackThatThrowsCostsTheOthersNothing) {
    ExpectErrorLog("no content reference for the key \"Unknown\"");
    startFrame = Frame();
    world.manager->DownloadAsync<TestVehicle>(
            "Tiger", [](TestVehicle&) { throw std::runtime_error("caller bug"); }, nullptr,
            nullptr);
    Download("T-34");
    Download("Unknown");
    world.headless.Step();

    EXPECT_THAT(journal, ElementsAre("complete T-34@1", "error Unknown@1"));
    ExpectErrorLog("A download callback failed: caller bug");
}

TEST_F(DispatchTest, SizeQueriesAnswerExactlyOnceWithTheKey) {
    ExpectErrorLog("no content reference for the key \"Unknown\"");
    ExpectErrorLog("Content \"Panther\": not in the catalogue");
    const struct {
        const char* key;
        std::string answer;
    } cases[] = {{"Tiger", "size Tiger 0"},
                 {"Sherman", "size Sherman " + std::to_string(Entry("Sherman").size)},
                 {"Panther", "error Panther"},
                 {"Unknown", "error Unknown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<std::string> answers;
        world.manager->GetRequiredDownloadSize(
                c.key,
                [&](const std::string& key, int64_t size) {
                    answers.push_back("size " + key + " " + std::to_string(size));
                },
                [&](const std::string& key) { answers.push_back("error " + key); });
        world.StepUntil([&] { return !answers.empty(); });
        // Ten further frames give a second answer the time to arrive, which would make the list
        // longer than one entry.
        world.headless.Step(10);
        EXPECT_THAT(answers, ElementsAre(c.answer));
    }
}

// The package itself loads, but its root carries only a TestVehicle. The request must then end in
// the error callback with the key, never in a completion.
TEST_F(DispatchTest, ARootWithoutTheRequestedComponentIsAnErrorNotAnEmptyTemplate) {
    bool completed = false;
    std::optional<std::string> error;
    world.manager->DownloadAsync<OtherComponent>(
            "Tiger", [&](OtherComponent&) { completed = true; }, nullptr,
            [&](const std::string& key) { error = key; });
    world.headless.Step();

    EXPECT_FALSE(completed);
    EXPECT_EQ(error, "Tiger");
    ExpectErrorLog("has no component of the requested type");
}

// The loaded vehicle is a template outside the world, and its recipe is found through the
// component. Instances made from the recipe are new objects in the world and do not carry the
// ContentTemplate component themselves.
TEST_F(DispatchTest, TheTemplateMakesInstancesWithoutItsRecipe) {
    TestVehicle* loaded = world.Download("Tiger").vehicle;
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsInWorld());

    const engine::ObjectTemplate* recipe = ContentTemplate::Of(*loaded);
    ASSERT_NE(recipe, nullptr);
    TestVehicle* instance = world.headless.GetWorld().Instantiate<TestVehicle>(*recipe);
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, loaded);
    EXPECT_TRUE(instance->IsInWorld());
    EXPECT_EQ(instance->GetComponent<ContentTemplate>(), nullptr);
}

}  // namespace
}  // namespace tankyard::testing
