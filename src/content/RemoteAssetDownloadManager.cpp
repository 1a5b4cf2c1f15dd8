/*
 * Turns each request into a coroutine that finds the key's row, starts an operation on the shared
 * ContentDelivery and waits for it frame by frame. The waiting coroutines drive the delivery
 * themselves through PollDelivery, so nothing here polls it while no request is waiting. A size
 * routine calls its callbacks directly, while a download routine puts its result in one of two
 * queues that Update empties.
 */
#include "content/RemoteAssetDownloadManager.h"

#include <algorithm>
#include <exception>

#include "engine/World.h"

namespace tankyard {

RemoteAssetDownloadManager::RemoteAssetDownloadManager(ContentDelivery::Options options,
                                                       ContentDelivery::TemplateFactory factory)
    : options_(std::move(options)), factory_(std::move(factory)) {}

RemoteAssetDownloadManager::~RemoteAssetDownloadManager() = default;

void RemoteAssetDownloadManager::GetRequiredDownloadSize(const std::string& contentKey,
                                                         SizeCompleteCallback onComplete,
                                                         ErrorCallback onError) {
    StartRoutine(GetDownloadSizeRoutine(contentKey, std::move(onComplete), std::move(onError)));
}

void RemoteAssetDownloadManager::DownloadComponentAsync(const std::string& contentKey,
                                                        ComponentFinder find,
                                                        ComponentCallback onComplete,
                                                        ProgressCallback onProgress,
                                                        ErrorCallback onError) {
    StartRoutine(DownloadRoutine(contentKey, find, std::move(onComplete), std::move(onProgress),
                                 std::move(onError)));
}

// Dependencies at 1.0 and 0.5 give 1.5 / 2 = 0.75. The early return for an empty list also avoids
// a division by zero.
float RemoteAssetDownloadManager::CalculatePercentComplete(const ContentLoadOperation& operation) {
    const auto& dependencies = operation.Dependencies();
    if (dependencies.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const auto& dependency : dependencies) {
        sum += dependency->PercentComplete();
    }
    return std::clamp(sum / static_cast<float>(dependencies.size()), 0.0f, 1.0f);
}

// Called only for its effect of making the delivery now instead of at the first request.
void RemoteAssetDownloadManager::Awake() {
    Delivery();
}

void RemoteAssetDownloadManager::Update() {
    DispatchCallbacks();
}

// Key and callbacks are taken by value because the coroutine can outlive the call that started it,
// and references to the caller's arguments would then dangle.
engine::Routine RemoteAssetDownloadManager::GetDownloadSizeRoutine(std::string contentKey,
                                                                   SizeCompleteCallback onComplete,
                                                                   ErrorCallback onError) {
    const AssetReferenceHolder* row = FindReference(contentKey);
    if (row == nullptr) {
        if (onError) {
            onError(contentKey);
        }
        co_return;
    }
    // The row is used only before the first wait, so a later change to the key table cannot leave
    // this routine with a dangling pointer.
    const auto operation = Delivery().GetDownloadSizeAsync(row->assetReference.RuntimeKey());
    // An operation that is already done skips the loop, and the answer is given without waiting a
    // frame.
    while (!operation->IsDone()) {
        co_await engine::NextFrame{};
        PollDelivery();
    }
    if (operation->GetStatus() == ContentOperation::Status::Succeeded) {
        GetWorld().GetLog().Info("Asset download size: " + std::to_string(operation->Result()));
        if (onComplete) {
            onComplete(contentKey, operation->Result());
        }
    } else if (onError) {
        onError(contentKey);
    }
}

// Every outcome goes through a queue, even an unknown key that fails at once, so neither
// onComplete nor onError runs inside the caller's own request.
engine::Routine RemoteAssetDownloadManager::DownloadRoutine(std::string contentKey,
                                                            ComponentFinder find,
                                                            ComponentCallback onComplete,
                                                            ProgressCallback onProgress,
                                                            ErrorCallback onError) {
    const AssetReferenceHolder* row = FindReference(contentKey);
    if (row == nullptr) {
        QueueError(std::move(onError), std::move(contentKey));
        co_return;
    }
    const auto operation = Delivery().LoadAssetAsync(row->assetReference);
    while (!operation->IsDone()) {
        // Progress is reported only while the operation is unfinished, so a caller should take
        // onComplete as the sign of the end and not wait for a fraction of 1.
        if (onProgress) {
            onProgress(CalculatePercentComplete(*operation));
        }
        co_await engine::NextFrame{};
        PollDelivery();
    }
    if (operation->GetStatus() != ContentOperation::Status::Succeeded) {
        QueueError(std::move(onError), std::move(contentKey));
        co_return;
    }
    // The search runs once the load has succeeded, so a root without the wanted component turns a
    // successful load into an error for this caller.
    engine::Component* component = find(*operation->Result());
    if (component == nullptr) {
        GetWorld().GetLog().Error("Content \"" + contentKey +
                                  "\" has no component of the requested type on its root");
        QueueError(std::move(onError), std::move(contentKey));
        co_return;
    }
    if (onComplete) {
        // The queue holds a bare pointer and does not own the component, so the loaded root must
        // stay alive until the dispatch.
        downloadCompleteCallbacks_.emplace_back(std::move(onComplete), component);
    }
}

// Empty callbacks are dropped here, as DownloadRoutine does for completions, so the dispatch can
// call each entry without testing it; calling an empty std::function would throw.
void RemoteAssetDownloadManager::QueueError(ErrorCallback onError, std::string contentKey) {
    if (onError) {
        errorCallbacks_.emplace_back(std::move(onError), std::move(contentKey));
    }
}

// Catches what derives from std::exception and logs it; any other thrown type passes through to
// the caller.
template <typename Callback>
void RemoteAssetDownloadManager::RunGuarded(Callback&& callback) {
    // One failing caller must not cost the others their notifications, which are already off
    // the queues.
    try {
        callback();
    } catch (const std::exception& error) {
        GetWorld().GetLog().Error(std::string("A download callback failed: ") + error.what());
    }
}

void RemoteAssetDownloadManager::DispatchCallbacks() {
    // Both queues are taken before any callback runs, so that whatever a callback queues, an
    // error included, waits for the next frame.
    const auto completions = std::exchange(downloadCompleteCallbacks_, {});
    const auto errors = std::exchange(errorCallbacks_, {});
    // Named captures: clang 14, which builds the fuzz targets, cannot capture a structured binding.
    for (const auto& [callback, component] : completions) {
        RunGuarded([&callback = callback, component = component] { callback(*component); });
    }
    for (const auto& [callback, contentKey] : errors) {
        // Capturing by reference is enough, since the callback runs before RunGuarded returns and
        // the local list outlives it.
        RunGuarded([&callback = callback, &contentKey = contentKey] { callback(contentKey); });
    }
}

// The result points into the key table and is valid only until that vector is changed. The
// comparison is exact, so a difference in case counts as an unknown key.
const AssetReferenceHolder* RemoteAssetDownloadManager::FindReference(
        const std::string& contentKey) const {
    const auto found = std::find_if(references.begin(), references.end(),
                                    [&](const auto& row) { return row.assetName == contentKey; });
    if (found == references.end()) {
        GetWorld().GetLog().Error(
                "RemoteAssetDownloadManager :: no content reference for the key \"" + contentKey +
                "\"");
        return nullptr;
    }
    return &*found;
}

ContentDelivery& RemoteAssetDownloadManager::Delivery() {
    if (!delivery_) {
        delivery_ = std::make_unique<ContentDelivery>(options_, factory_, GetWorld().GetLog());
    }
    return *delivery_;
}

// Several routines may resume in one frame. If three do so in frame 42, the first records 42 and
// polls, and the other two find the number equal and skip.
void RemoteAssetDownloadManager::PollDelivery() {
    const uint64_t frame = GetWorld().GetTime().FrameCount();
    if (frame != lastPolledFrame_) {
        // Recorded before the poll, so a nested call during it would not poll again.
        lastPolledFrame_ = frame;
        Delivery().Poll();
    }
}

}  // namespace tankyard
