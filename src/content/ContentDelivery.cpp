/*
 * Looks up a package in a fetched catalogue, downloads it when the cache has no intact copy, and
 * builds a game object from it. A request is tried once when made; if it cannot finish, it waits
 * in a list that Poll advances, so the owner must keep polling. Requests share a running catalogue
 * read and a running download of the same key. A failed lookup, download or build drops the
 * catalogue, so the next load reads it afresh.
 */
#include "content/ContentDelivery.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "content/ContentFormat.h"
#include "content/ContentFormatError.h"
#include "content/ContentPackageLoader.h"
#include "content/ContentTemplate.h"
#include "content/ContentValidator.h"
#include "design/GameDesign.h"
#include "engine/Log.h"

namespace tankyard {
namespace {

// The URL builders add their own slash, so "content//" becomes "content" here and gives "content/"
// plus the file name.
std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += (text.empty() ? "" : "; ") + problem;
    }
    return text;
}

// Runs from 0 to 1: 25 of 100 bytes gives 0.25. A package of size 0 stays at 0 rather than
// dividing by zero.
float FractionOf(uint64_t received, uint64_t size) {
    return size == 0 ? 0.0f : static_cast<float>(static_cast<double>(received) / size);
}

}  // namespace

// A download shared by the loads that wait for it. It keeps its own copy of the entry, because the
// catalogue can be dropped or replaced while the bytes arrive.
struct ContentDelivery::PackageFetch {
    ContentCatalogue::Entry entry;
    std::shared_ptr<ContentCacheWriter> writer;
    std::shared_ptr<const ContentTransfer> transfer;
    std::shared_ptr<ContentProgressOperation> progress =
            std::make_shared<ContentProgressOperation>();
};

struct ContentDelivery::PendingSize {
    std::string key;
    std::shared_ptr<ContentSizeOperation> operation = std::make_shared<ContentSizeOperation>();
    // The operation goes on once this many catalogue reads have finished.
    uint64_t awaitedCatalogueReads = 0;
};

struct ContentDelivery::PendingLoad {
    std::string key;
    std::shared_ptr<ContentLoadOperation> operation = std::make_shared<ContentLoadOperation>();
    uint64_t awaitedCatalogueReads = 0;
    // Set once the package is known to be missing: the download the load waits for.
    std::shared_ptr<PackageFetch> fetch;
};

// A built object, identified by key and digest together, so a new version of a package counts as
// another asset.
struct ContentDelivery::LoadedAsset {
    std::string key;
    std::string sha256;
    std::unique_ptr<engine::GameObject> root;
};

ContentDelivery::ContentDelivery(Options options, TemplateFactory factory, engine::Log& log)
    : log_(log),
      baseUrl_(WithoutTrailingSlashes(std::move(options.contentUrl))),
      factory_(std::move(factory)),
      transport_(options.timeouts),
      cache_(std::move(options.cacheFolder), log) {}

// Defined here because the nested types are complete only in this file, and destroying the owned
// assets needs their full definition.
ContentDelivery::~ContentDelivery() = default;

std::shared_ptr<const ContentSizeOperation> ContentDelivery::GetDownloadSizeAsync(
        const std::string& runtimeKey) {
    PendingSize pending;
    pending.key = runtimeKey;
    // A size request always waits for a read that is running or newly started, even with a
    // catalogue at hand, so it can notice a changed one.
    pending.awaitedCatalogueReads = AwaitCatalogueRead();
    AdvanceSize(pending);
    if (!pending.operation->IsDone()) {
        // The list holds a copy of the request, but the operation is shared, so the caller sees
        // the result through the pointer returned below.
        sizes_.push_back(pending);
    }
    return pending.operation;
}

std::shared_ptr<const ContentLoadOperation> ContentDelivery::LoadAssetAsync(
        const ContentReference& reference) {
    PendingLoad pending;
    pending.key = reference.RuntimeKey();
    // A load is content with the catalogue it has and asks for a read only when there is none.
    // Waiting for 0 reads lets a cached package finish within this call.
    pending.awaitedCatalogueReads = catalogue_ ? 0 : AwaitCatalogueRead();
    AdvanceLoad(pending);
    if (!pending.operation->IsDone()) {
        loads_.push_back(pending);
    }
    return pending.operation;
}

// The order lets one call carry news all the way: bytes arrive, the catalogue and the downloads
// are settled, and then the waiting requests see both. Finished requests are erased only after the
// loops, so the lists do not shrink while they are walked.
void ContentDelivery::Poll() {
    transport_.Poll();
    FinishCatalogueRead();
    FinishFetches();
    for (PendingSize& pending : sizes_) {
        AdvanceSize(pending);
    }
    for (PendingLoad& pending : loads_) {
        AdvanceLoad(pending);
    }
    std::erase_if(sizes_, [](const PendingSize& pending) { return pending.operation->IsDone(); });
    std::erase_if(loads_, [](const PendingLoad& pending) { return pending.operation->IsDone(); });
}

// Starts a read unless one is running, and returns the count of finished reads at which the caller
// may go on. After 2 finished reads, requests made during the third all get 3.
uint64_t ContentDelivery::AwaitCatalogueRead() {
    if (!catalogueTransfer_) {
        catalogueText_ = std::make_shared<std::string>();
        catalogueTransfer_ = transport_.Start(
                CatalogueUrl(),
                {ContentTransport::BodySize::Rule::AtMost, ContentFormat::MAX_CATALOGUE_BYTES},
                [text = catalogueText_](std::span<const uint8_t> bytes) {
                    text->append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                    return true;
                });
    }
    return finishedCatalogueReads_ + 1;
}

void ContentDelivery::FinishCatalogueRead() {
    if (!catalogueTransfer_ || !catalogueTransfer_->IsDone()) {
        return;
    }
    // Clearing both members first allows the next request to start a new read.
    const auto transfer = std::exchange(catalogueTransfer_, nullptr);
    const auto text = std::exchange(catalogueText_, nullptr);
    // Counted even when the read failed or its text is unusable; otherwise the requests waiting
    // for it would never go on.
    ++finishedCatalogueReads_;
    const std::string keeping = catalogue_ ? "; the catalogue read before stays in use" : "";
    if (transfer->GetState() == ContentTransfer::State::Failed) {
        log_.Warning("Content catalogue " + transfer->Url() +
                     " could not be fetched: " + transfer->Problem() + keeping);
        return;
    }
    try {
        // Parse throws before the assignment, so a broken text leaves the earlier catalogue
        // untouched.
        catalogue_ = ContentCatalogue::Parse(*text);
    } catch (const ContentFormatError& error) {
        log_.Error("Content catalogue " + transfer->Url() + " cannot be used: " + error.what() +
                   keeping);
    }
}

// When this returns nullptr the operation has already failed, so callers just return. The pointer
// leads into the current catalogue and dies with it, which a call to Fail brings about.
const ContentCatalogue::Entry* ContentDelivery::CatalogueEntry(ContentOperation& operation,
                                                               const std::string& key) {
    if (!catalogue_) {
        Fail(operation, key, "there is no catalogue to find it in");
        return nullptr;
    }
    const ContentCatalogue::Entry* entry = catalogue_->Find(key);
    if (entry == nullptr) {
        Fail(operation, key, "not in the catalogue");
    }
    return entry;
}

void ContentDelivery::FinishFetches() {
    for (auto it = fetches_.begin(); it != fetches_.end();) {
        PackageFetch& fetch = *it->second;
        // Updated before the check for completion, so the last bytes are counted too.
        fetch.progress->SetPercentComplete(
                FractionOf(fetch.transfer->BytesReceived(), fetch.entry.size));
        if (fetch.transfer->IsDone()) {
            FinishFetch(fetch);
            // Loads waiting for this download keep it through their own pointer and can still read
            // its outcome. A later request for the key starts a new one.
            it = fetches_.erase(it);
        } else {
            ++it;
        }
    }
}

void ContentDelivery::FinishFetch(PackageFetch& fetch) {
    // Taken out of the fetch, so that a load still holding the fetch does not keep the writer and
    // its temporary file alive.
    const std::shared_ptr<ContentCacheWriter> writer = std::exchange(fetch.writer, nullptr);
    if (fetch.transfer->GetState() == ContentTransfer::State::Failed) {
        // The writer's own message, such as one about a full disk, is added because the transfer
        // reports its problem separately.
        const std::string storing = writer->Problem().empty() ? "" : " (" + writer->Problem() + ")";
        log_.Warning("Content \"" + fetch.entry.key + "\": download from " + fetch.transfer->Url() +
                     " failed: " + fetch.transfer->Problem() + storing);
        fetch.progress->Fail();
        catalogue_.reset();
        return;
    }
    // A complete transfer is not enough: progress succeeds only after the size and hash match and
    // the file is in place.
    if (const std::optional<std::string> problem = writer->Commit()) {
        log_.Error("Content \"" + fetch.entry.key + "\": download from " + fetch.transfer->Url() +
                   " is damaged: " + *problem);
        fetch.progress->Fail();
        catalogue_.reset();
        return;
    }
    fetch.progress->Succeed();
}

// Does nothing until the awaited read is counted; after that one call settles the operation,
// either way.
void ContentDelivery::AdvanceSize(PendingSize& pending) {
    if (finishedCatalogueReads_ < pending.awaitedCatalogueReads) {
        return;
    }
    if (const ContentCatalogue::Entry* entry = CatalogueEntry(*pending.operation, pending.key)) {
        pending.operation->Succeed(static_cast<int64_t>(cache_.MissingBytes(*entry)));
    }
}

// A load has two stages. Without a fetch it still needs its catalogue entry or a cached copy; with
// one it waits for the download to end.
void ContentDelivery::AdvanceLoad(PendingLoad& pending) {
    if (!pending.fetch) {
        BeginLoad(pending);
        return;
    }
    const PackageFetch& fetch = *pending.fetch;
    if (!fetch.progress->IsDone()) {
        return;
    }
    if (fetch.progress->GetStatus() == ContentOperation::Status::Failed) {
        pending.operation->Fail();
        return;
    }
    // The download went to disk only, so the bytes are read and verified from there. The fetch's
    // entry is used, not the current catalogue's, since it names the file that was written.
    const std::optional<std::vector<uint8_t>> bytes = cache_.ReadVerified(fetch.entry);
    if (!bytes) {
        Fail(*pending.operation, pending.key, "the downloaded package vanished from the cache");
        return;
    }
    Load(pending, fetch.entry, *bytes);
}

void ContentDelivery::BeginLoad(PendingLoad& pending) {
    if (finishedCatalogueReads_ < pending.awaitedCatalogueReads) {
        return;
    }
    const ContentCatalogue::Entry* listed = CatalogueEntry(*pending.operation, pending.key);
    if (listed == nullptr) {
        return;
    }
    // A copy: a failure drops the catalogue the entry lives in.
    const ContentCatalogue::Entry entry = *listed;
    // Checked before any download, so an unknown key costs no traffic. Load relies on it when it
    // dereferences the design.
    if (DesignOf(pending.key) == nullptr) {
        Fail(*pending.operation, pending.key, "the key names no vehicle of the game");
        return;
    }
    if (const std::optional<std::vector<uint8_t>> bytes = cache_.ReadVerified(entry)) {
        Load(pending, entry, *bytes);
        return;
    }
    pending.fetch = FetchOf(entry);
    // The progress may belong to a download that another load began.
    pending.operation->AddDependency(pending.fetch->progress);
}

void ContentDelivery::Load(PendingLoad& pending, const ContentCatalogue::Entry& entry,
                           const std::vector<uint8_t>& bytes) {
    // An object already built is handed out again, so loads of the same version share one root.
    if (const LoadedAsset* asset = FindAsset(entry)) {
        pending.operation->Succeed(*asset->root);
        return;
    }
    std::string problem;
    const std::optional<ContentPackage> package =
            CheckedPackage(bytes, *DesignOf(pending.key), problem);
    if (!package) {
        // Without this the same intact but unusable file would be found on each later load;
        // deleting it makes the next one download again. A template that fails to build, below,
        // leaves the file in place.
        cache_.Remove(entry);
        Fail(*pending.operation, pending.key,
             "the package cannot be used and was deleted from the cache: " + problem);
        return;
    }
    std::unique_ptr<engine::GameObject> root = BuildTemplateRoot(*package, problem);
    if (root == nullptr) {
        Fail(*pending.operation, pending.key, problem);
        return;
    }
    // Each asset sits behind its own pointer, so references given to earlier loads stay valid when
    // the list grows.
    assets_.push_back(
            std::make_unique<LoadedAsset>(LoadedAsset{pending.key, entry.sha256, std::move(root)}));
    pending.operation->Succeed(*assets_.back()->root);
}

std::optional<ContentPackage> ContentDelivery::CheckedPackage(const std::vector<uint8_t>& bytes,
                                                              const VehicleGameDesign& design,
                                                              std::string& problem) {
    try {
        ContentPackage package = ContentPackageLoader::Load(bytes);
        // The validator's messages are joined with "; ", and an empty text means that the package
        // passed.
        problem = Joined(ContentValidator::ValidatePackage(package, design));
        return problem.empty() ? std::optional(std::move(package)) : std::nullopt;
    } catch (const ContentFormatError& error) {
        problem = error.what();
        return std::nullopt;
    }
}

// Failures come back as nullptr with `problem` set. Any standard exception from the factory or the
// build is caught, so one bad package fails its load instead of ending Poll.
std::unique_ptr<engine::GameObject> ContentDelivery::BuildTemplateRoot(
        const ContentPackage& package, std::string& problem) const {
    try {
        engine::ObjectTemplate objectTemplate = factory_(package);
        if (objectTemplate.IsEmpty()) {
            problem = "the package made an empty template";
            return nullptr;
        }
        std::unique_ptr<engine::GameObject> root = objectTemplate.Build();
        // The root is built first, because the template is then moved into the component that the
        // root carries.
        root->AddComponent<ContentTemplate>(std::move(objectTemplate));
        return root;
    } catch (const std::exception& error) {
        problem = std::string("the package's template could not be built: ") + error.what();
        return nullptr;
    }
}

// Always returns a fetch. One that could not open its file is returned as failed, and the load
// that asked for it fails when it is next advanced.
std::shared_ptr<ContentDelivery::PackageFetch> ContentDelivery::FetchOf(
        const ContentCatalogue::Entry& entry) {
    if (const auto running = fetches_.find(entry.key); running != fetches_.end()) {
        return running->second;
    }
    auto fetch = std::make_shared<PackageFetch>();
    fetch->entry = entry;
    fetch->writer = cache_.BeginWrite(entry);
    if (!fetch->writer) {
        fetch->progress->Fail();
        catalogue_.reset();
        // Not added to `fetches_`, whose entries must have a transfer for FinishFetches to read.
        return fetch;
    }
    log_.Info("ContentDelivery :: downloading \"" + entry.key + "\", " +
              std::to_string(entry.size) + " bytes");
    // The callback returns what Append says, so the transport learns when the writer refuses
    // bytes. It also holds the writer for as long as the transfer may call it.
    fetch->transfer = transport_.Start(PackageUrl(entry),
                                       {ContentTransport::BodySize::Rule::Exactly, entry.size},
                                       [writer = fetch->writer](std::span<const uint8_t> bytes) {
                                           return writer->Append(bytes);
                                       });
    fetches_.emplace(entry.key, fetch);
    return fetch;
}

const ContentDelivery::LoadedAsset* ContentDelivery::FindAsset(
        const ContentCatalogue::Entry& entry) const {
    const auto found = std::find_if(assets_.begin(), assets_.end(), [&](const auto& asset) {
        return asset->key == entry.key && asset->sha256 == entry.sha256;
    });
    return found == assets_.end() ? nullptr : found->get();
}

// Dropping the catalogue makes the next load read it again, so a corrected one is picked up
// without a restart. Entry pointers from before this call must not be used after it.
void ContentDelivery::Fail(ContentOperation& operation, const std::string& key,
                           const std::string& problem) {
    log_.Error("Content \"" + key + "\": " + problem);
    operation.Fail();
    catalogue_.reset();
}

std::string ContentDelivery::CatalogueUrl() const {
    return baseUrl_ + "/" + ContentTransport::EscapeSegment(ContentFormat::CATALOGUE_FILE);
}

std::string ContentDelivery::PackageUrl(const ContentCatalogue::Entry& entry) const {
    return baseUrl_ + "/" + ContentTransport::EscapeSegment(entry.file);
}

// Compares names exactly and gives nullptr when no vehicle has this one.
const VehicleGameDesign* ContentDelivery::DesignOf(const std::string& key) {
    for (const VehicleGameDesign* design : GameDesign::VEHICLES()) {
        if (design->Name() == key) {
            return design;
        }
    }
    return nullptr;
}

}  // namespace tankyard
