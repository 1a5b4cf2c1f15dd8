/*
 * Runs a downloading client against a local content server that fails in one chosen way per case,
 * and checks that the client reports an error, leaves nothing in its cache and succeeds once the
 * server is mended. Each table row pairs a damage step with a piece of log text it must produce.
 * One server and one cache folder serve the whole table, while each row gets its own DeliveryWorld
 * that lives through all its rounds. So a round also shows that the failures before it left
 * nothing in that client that blocks the next download.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContentServer.h"
#include "DeliveryWorld.h"
#include "GlbSurgery.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"

namespace tankyard::testing {
namespace {

using Fault = ContentServer::Fault;

// Only the JSON of the package is handed to the edit; Close then turns the result back into
// package bytes, so the file is still a readable GLB with wrong contents.
std::vector<uint8_t> EditedTiger(const std::function<void(nlohmann::json&)>& edit) {
    GlbSurgery surgery = GlbSurgery::Open(BuiltContent::Package("Tiger"));
    edit(surgery.json);
    return surgery.Close();
}

// glTF links nodes by number, so the path goes from the scene's root node to the number of its
// child and from there to the node itself. The index counts from 0 and part ids from 1: index 3 is
// part 4. The result refers into the given document, so writing to it edits that document.
nlohmann::json& PartNode(nlohmann::json& json, std::size_t index) {
    const int root = json["scenes"][0]["nodes"][0];
    const int node = json["nodes"][root]["children"][index];
    return json["nodes"][node];
}

// One way a remote can let a download down, what the log says about it, and how often to try
// it. Each case damages the server; the server is mended after it.
struct FaultCase {
    const char* name;
    std::function<void(ContentServer&)> damage;
    // Searched for as a substring in all messages of the round joined together, so a fragment is
    // enough.
    const char* logged;
    int rounds;
};

std::string LoggedText(DeliveryWorld& world) {
    std::string text;
    for (const engine::LogEntry& entry : world.headless.GetLogSink().Entries()) {
        text += entry.message + "\n";
    }
    return text;
}

std::function<void(ContentServer&)> Serve(Fault fault) {
    return [fault](ContentServer& server) {
        server.SetFault(fault);
    };
}

// The edited file set is built once, while the case table is filled. Each damage call passes a
// copy to the server, so the captured set stays whole for later rounds.
std::function<void(ContentServer&)> ServeTigerPackage(
        const std::function<void(nlohmann::json&)>& edit) {
    const auto files = BuiltContent::FilesWithPackage("Tiger", EditedTiger(edit));
    return [files](ContentServer& server) {
        server.SetFiles(files);
    };
}

// Undoes every kind of damage, whichever case ran. Start returns at once if the server is still up
// and otherwise reopens the same port, so the URL the client holds stays good.
void Mend(ContentServer& server) {
    server.Start();
    server.SetFault(Fault::None);
    server.SetFiles(BuiltContent::Files());
    server.ReleaseStalls();
}

// The start-up's first download, as the start-up scene makes it: a size query, then the
// download when anything is missing. The key of the first error, if any.
std::optional<std::string> FirstDownload(DeliveryWorld& world) {
    const DeliveryWorld::SizeAnswer size = world.RequiredSize("Tiger");
    if (size.errorKey) {
        return size.errorKey;
    }
    // The package file was removed before, so a size of zero would mean the client wrongly
    // believes it has it.
    EXPECT_GT(*size.size, 0);
    const DeliveryWorld::DownloadAnswer download = world.Download("Tiger");
    // An answer holds either a vehicle or an error key: both or neither fails here.
    EXPECT_EQ(download.vehicle == nullptr, download.errorKey.has_value());
    return download.errorKey;
}

TEST(ContentFaults, EachEndsInAnErrorWithAnUntouchedCacheAndTheRetrySucceeds) {
    // Damaged content is an error; a remote that lets the download down is a warning.
    ExpectErrorLog("is damaged: SHA-256 does not match the catalogue");
    ExpectErrorLog("the package cannot be used and was deleted from the cache");
    // Faults spare catalogue.json, so it is the stopped server that leaves the client without a
    // catalogue.
    ExpectErrorLog("Content \"Tiger\": there is no catalogue to find it in");
    const std::vector<FaultCase> cases{
            {"connection refused", [](ContentServer& server) { server.Stop(); },
             "Couldn't connect to server", 20},
            {"HTTP 404", Serve(Fault::NotFound), "failed: HTTP 404", 20},
            {"HTTP 500", Serve(Fault::ServerError), "failed: HTTP 500", 20},
            {"truncated body", Serve(Fault::TruncatedBody), "partial file", 20},
            {"longer body", Serve(Fault::LongerBody), "body is longer than", 20},
            {"one flipped byte", Serve(Fault::FlippedByte), "SHA-256 does not match", 20},
            {"wrong length header", Serve(Fault::WrongLengthHeader), "bytes, expected", 20},
            {"redirect to a file URL", Serve(Fault::RedirectToFile), "Unsupported protocol", 10},
            // A stall round waits out the stall timeout and a package round loads a whole
            // package, so they run fewer rounds to keep the test short.
            {"a stall", Serve(Fault::Stall), "no data for 200 ms", 6},
            {"other part ids", ServeTigerPackage([](nlohmann::json& json) {
                 // Index 0 is part 1, so id 2 now clashes with the part at index 1.
                 PartNode(json, 0)["extras"]["partId"] = 2;
             }),
             "appears more than once", 12},
            {"another vehicle type", ServeTigerPackage([](nlohmann::json& json) {
                 PartNode(json, 3)["extras"]["vehicleType"] = "T34";
             }),
             "of T34, expected 4 of TIGER", 12},
            {"a single material set", ServeTigerPackage([](nlohmann::json& json) {
                 auto& sets = PartNode(json, 0)["extras"]["stageMaterials"];
                 sets = nlohmann::json::array({sets[0]});
             }),
             "has 1 stage material sets", 12},
            {"an external uri", ServeTigerPackage([](nlohmann::json& json) {
                 json["buffers"][0]["uri"] = "http://127.0.0.1:9/tiger.bin";
             }),
             "refers to outside data", 12},
    };
    // The cache names a file by the SHA-256 of its content, so this one text is both the expected
    // file name and the expected digest.
    const std::string tigerFile = BuiltContent::Catalogue().Find("Tiger")->sha256;
    ContentServer server;
    server.SetFiles(BuiltContent::Files());
    TemporaryFolder cache;
    for (const FaultCase& c : cases) {
        DeliveryWorld world(server.Url(), cache.Path());
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            // Takes away the good file of the round before, which would otherwise make a download
            // needless. In the very first round there is nothing to remove, and that is no error.
            std::filesystem::remove(cache.Path() / tigerFile);

            // Without this, text logged in an earlier round could satisfy the check of this one.
            world.headless.GetLogSink().Clear();
            c.damage(server);
            EXPECT_EQ(FirstDownload(world), "Tiger");
            EXPECT_EQ(CacheFiles(cache.Path()), std::vector<std::string>{});
            EXPECT_NE(LoggedText(world).find(c.logged), std::string::npos) << LoggedText(world);

            Mend(server);
            // The same client tries again, without a restart.
            EXPECT_EQ(FirstDownload(world), std::nullopt);
            EXPECT_EQ(CacheFiles(cache.Path()), std::vector<std::string>{tigerFile});
            EXPECT_EQ(Sha256::Hex(ContentPackageLoader::ReadFile(cache.Path() / tigerFile)),
                      tigerFile);
            // Later rounds reuse this client and cache, so after a failure they would mostly
            // repeat it.
            if (HasFailure()) {
                return;
            }
        }
    }
}

}  // namespace
}  // namespace tankyard::testing
