#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentCache.h"
#include "content/ContentCatalogue.h"
#include "content/ContentLoadOperation.h"
#include "content/ContentOperation.h"
#include "content/ContentPackage.h"
#include "content/ContentReference.h"
#include "content/ContentSizeOperation.h"
#include "content/ContentTransport.h"
#include "engine/ObjectTemplate.h"

namespace tankyard::engine {
class Log;
}

namespace tankyard {

class VehicleGameDesign;

// Our content delivery system: vehicle packages addressed by key, listed with their size and
// SHA-256 in the remote's catalogue.json, downloaded into a cache and checked before use.
//
// The remote is a folder behind an http, https or file URL. Every size query reads its
// catalogue afresh, so a new package version is noticed on the next query; when that read
// fails, the catalogue held from before answers. A load uses the catalogue held and reads one
// only when none is. An operation that fails drops the catalogue held, so the retry that
// follows a failure reads a fresh one. A key's package is fetched once at a time: a second load
// of the key waits for the first one's download.
//
// Loading a key's package checks it against the design of the vehicle the key names (its part
// ids and types, the stage material sets, no outside data) and turns it into an object template
// with the factory; a package that fails any check is deleted from the cache and its load
// fails. A loaded template is kept for the delivery's lifetime, and a later load of the same
// package hands out the same root object.
//
// Nothing here runs on its own: Poll moves every operation on, once per frame.
class ContentDelivery {
public:
    // Makes the template of a loaded, checked package. The package is gone after the call, so
    // the template keeps whatever it needs of it.
    using TemplateFactory = std::function<engine::ObjectTemplate(const ContentPackage&)>;

    struct Options {
        // The folder that holds catalogue.json and the packages.
        std::string contentUrl;
        std::filesystem::path cacheFolder;
        ContentTransport::Timeouts timeouts;
    };

    // Opens the cache, which removes temporary files an earlier run left behind.
    ContentDelivery(Options options, TemplateFactory factory, engine::Log& log);
    ~ContentDelivery();
    ContentDelivery(const ContentDelivery&) = delete;
    ContentDelivery& operator=(const ContentDelivery&) = delete;

    // The bytes the key still needs: 0 when its package is on the device (its file has the
    // catalogue's size and hash), else the package's size, after a fresh read of the
    // catalogue. Fails for a key the catalogue does not list.
    std::shared_ptr<const ContentSizeOperation> GetDownloadSizeAsync(const std::string& runtimeKey);
    // Downloads the reference's package when it is not on the device, then loads it as an
    // object template. Done at once when the package is on the device and the catalogue known.
    std::shared_ptr<const ContentLoadOperation> LoadAssetAsync(const ContentReference& reference);

    // Moves every transfer and operation on as far as it goes without waiting.
    void Poll();

private:
    struct PackageFetch;
    struct PendingSize;
    struct PendingLoad;
    struct LoadedAsset;

    // Starts a read of the catalogue unless one runs; the count of finished reads once it ends.
    uint64_t AwaitCatalogueRead();
    void FinishCatalogueRead();
    // The key's entry of the catalogue held; nullptr, and the operation failed, when there is no
    // catalogue or it lacks the key.
    const ContentCatalogue::Entry* CatalogueEntry(ContentOperation& operation,
                                                  const std::string& key);
    void FinishFetches();
    void FinishFetch(PackageFetch& fetch);
    void AdvanceSize(PendingSize& pending);
    void AdvanceLoad(PendingLoad& pending);
    // Once the catalogue is there: loads the package from the cache, or starts its download.
    void BeginLoad(PendingLoad& pending);
    void Load(PendingLoad& pending, const ContentCatalogue::Entry& entry,
              const std::vector<uint8_t>& bytes);
    // The loaded package when it fits the vehicle's design; otherwise nothing, and the problem.
    static std::optional<ContentPackage> CheckedPackage(const std::vector<uint8_t>& bytes,
                                                        const VehicleGameDesign& design,
                                                        std::string& problem);
    // The root of the package's template, carrying its recipe; nullptr and the problem when
    // the factory fails.
    std::unique_ptr<engine::GameObject> BuildTemplateRoot(const ContentPackage& package,
                                                          std::string& problem) const;
    std::shared_ptr<PackageFetch> FetchOf(const ContentCatalogue::Entry& entry);
    const LoadedAsset* FindAsset(const ContentCatalogue::Entry& entry) const;
    // Logs the problem, fails the operation and forgets the catalogue.
    void Fail(ContentOperation& operation, const std::string& key, const std::string& problem);

    std::string CatalogueUrl() const;
    std::string PackageUrl(const ContentCatalogue::Entry& entry) const;
    static const VehicleGameDesign* DesignOf(const std::string& key);

    engine::Log& log_;
    std::string baseUrl_;
    TemplateFactory factory_;
    ContentTransport transport_;
    ContentCache cache_;

    std::optional<ContentCatalogue> catalogue_;
    std::shared_ptr<const ContentTransfer> catalogueTransfer_;
    std::shared_ptr<std::string> catalogueText_;
    uint64_t finishedCatalogueReads_ = 0;

    // The downloads in flight, one per key.
    std::map<std::string, std::shared_ptr<PackageFetch>> fetches_;
    std::vector<PendingSize> sizes_;
    std::vector<PendingLoad> loads_;
    std::vector<std::unique_ptr<LoadedAsset>> assets_;
};

}  // namespace tankyard
