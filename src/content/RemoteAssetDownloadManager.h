#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/AssetReferenceHolder.h"
#include "content/ContentDelivery.h"
#include "content/ContentLoadOperation.h"
#include "content/DownloadManager.h"
#include "engine/Routine.h"

namespace tankyard {

// The download manager over our content delivery: each request looks its key up in the key
// table and runs as a routine that waits one frame at a time, polling the delivery (and with it
// the network) once per frame. Size answers come straight from the routine; download results
// are queued and delivered by the next per-frame dispatch, completions before errors. Anything
// queued while a dispatch runs waits for the next frame's.
//
// A key without a row in the key table is logged as an error and fails like a download.
class RemoteAssetDownloadManager final : public DownloadManager {
public:
    // The delivery is made from the options when the manager first needs it; the factory makes
    // the template of each loaded package.
    RemoteAssetDownloadManager(ContentDelivery::Options options,
                               ContentDelivery::TemplateFactory factory);
    ~RemoteAssetDownloadManager() override;

    // The key table, set in the scene; a key is looked up as the first row whose assetName
    // equals it exactly.
    std::vector<AssetReferenceHolder> references;

    void GetRequiredDownloadSize(const std::string& contentKey, SizeCompleteCallback onComplete,
                                 ErrorCallback onError) override;

    // The mean completion fraction of the operations the load waits for; 0 while it waits for
    // none.
    static float CalculatePercentComplete(const ContentLoadOperation& operation);

protected:
    // Makes the delivery, which sweeps the cache of unfinished downloads.
    void Awake() override;
    void Update() override;
    void DownloadComponentAsync(const std::string& contentKey, ComponentFinder find,
                                ComponentCallback onComplete, ProgressCallback onProgress,
                                ErrorCallback onError) override;

private:
    engine::Routine GetDownloadSizeRoutine(std::string contentKey, SizeCompleteCallback onComplete,
                                           ErrorCallback onError);
    engine::Routine DownloadRoutine(std::string contentKey, ComponentFinder find,
                                    ComponentCallback onComplete, ProgressCallback onProgress,
                                    ErrorCallback onError);
    void QueueError(ErrorCallback onError, std::string contentKey);
    void DispatchCallbacks();
    template <typename Callback>
    void RunGuarded(Callback&& callback);
    const AssetReferenceHolder* FindReference(const std::string& contentKey) const;
    ContentDelivery& Delivery();
    // Polls the delivery unless that already happened in this frame.
    void PollDelivery();

    ContentDelivery::Options options_;
    ContentDelivery::TemplateFactory factory_;
    std::unique_ptr<ContentDelivery> delivery_;
    uint64_t lastPolledFrame_ = 0;
    std::vector<std::pair<ErrorCallback, std::string>> errorCallbacks_;
    std::vector<std::pair<ComponentCallback, engine::Component*>> downloadCompleteCallbacks_;
};

}  // namespace tankyard
