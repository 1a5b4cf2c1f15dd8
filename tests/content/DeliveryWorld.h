/*
 * Gives the download tests a small running world: a headless start-up scene with a download
 * manager in it, a template factory, and blocking calls around the manager's callback interface. A
 * request goes to the manager, its callbacks fill an answer on the caller's stack, and frames are
 * stepped until one of them has fired. The callbacks hold references to that answer, so the wait
 * has to finish before the call returns.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BuiltContent.h"
#include "content/ContentPackage.h"
#include "content/RemoteAssetDownloadManager.h"
#include "design/VehicleType.h"
#include "engine/HeadlessWorld.h"
#include "engine/ObjectTemplate.h"

namespace tankyard::testing {

// What the tests' template factory puts on the root of a package: enough to tell which package
// was loaded.
class TestVehicle final : public engine::Component {
public:
    TestVehicle(VehicleType type, std::size_t partCount) : type(type), partCount(partCount) {}

    VehicleType type;
    std::size_t partCount;
};

// The recipe copies the type and the part count out of the package, so running it later does not
// need the package any more.
inline engine::ObjectTemplate TestVehicleTemplate(const ContentPackage& package) {
    const VehicleType type = package.vehicleType;
    const std::size_t parts = package.PartNodes().size();
    return engine::ObjectTemplate([type, parts] {
        auto root = std::make_unique<engine::GameObject>("Vehicle");
        root->AddComponent<TestVehicle>(type, parts);
        return root;
    });
}

// A headless start-up scene holding a download manager for the four vehicle keys, with the
// tests' template factory and short timeouts. The network runs on real time, so the helpers
// step frames (without sleeping) until an answer arrives, for at most a few seconds.
class DeliveryWorld {
public:
    static constexpr std::chrono::milliseconds CONNECT_TIMEOUT{1000};
    static constexpr std::chrono::milliseconds STALL_TIMEOUT{200};

    struct SizeAnswer {
        std::optional<int64_t> size;
        std::optional<std::string> errorKey;
    };

    struct DownloadAnswer {
        // Points at the component handed to the completion callback without owning it, and stays
        // null on an error.
        TestVehicle* vehicle = nullptr;
        std::optional<std::string> errorKey;
        std::vector<float> progress;
    };

    DeliveryWorld(const std::string& contentUrl, const std::filesystem::path& cacheFolder) {
        ContentDelivery::Options options{contentUrl, cacheFolder, {CONNECT_TIMEOUT, STALL_TIMEOUT}};
        headless.LoadStartupScene("Startup", [options](engine::Scene& scene) {
            auto& manager = scene.CreateRoot("Content").AddComponent<RemoteAssetDownloadManager>(
                    options, &TestVehicleTemplate);
            for (const char* key : {"Tiger", "T-34", "Sherman", "StuG III"}) {
                manager.references.push_back({key, ContentReference(key)});
            }
        });
        // The name manager inside the lambda is a local one, so the member is set here, once the
        // scene has been loaded.
        manager = headless.FindObjectOfType<RemoteAssetDownloadManager>();
        headless.Step();
    }

    SizeAnswer RequiredSize(const std::string& key) {
        SizeAnswer answer;
        manager->GetRequiredDownloadSize(
                key, [&](const std::string&, int64_t size) { answer.size = size; },
                [&](const std::string& errorKey) { answer.errorKey = errorKey; });
        // Asks whether size has a value, not what it is, so a size of 0 for a cached package also
        // ends the wait.
        StepUntil([&] { return answer.size || answer.errorKey; });
        return answer;
    }

    DownloadAnswer Download(const std::string& key) {
        DownloadAnswer answer;
        manager->DownloadAsync<TestVehicle>(
                key, [&](TestVehicle& vehicle) { answer.vehicle = &vehicle; },
                [&](float fraction) { answer.progress.push_back(fraction); },
                [&](const std::string& errorKey) { answer.errorKey = errorKey; });
        StepUntil([&] { return answer.vehicle != nullptr || answer.errorKey; });
        return answer;
    }

    // Checks the condition before the first frame, so one that already holds costs no frame. The
    // deadline is looked at between frames and ends the test with an exception instead of letting
    // it hang.
    void StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("no answer from the download manager within 10 s");
            }
            headless.Step();
            std::this_thread::yield();
        }
    }

    engine::HeadlessWorld headless;
    RemoteAssetDownloadManager* manager = nullptr;
};

}  // namespace tankyard::testing
