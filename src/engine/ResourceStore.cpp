/*
 * Collects load requests and answers them in batches: LoadAsync hands out a shared request, which
 * CompletePending later fills from the provider. A missing resource and a failed read both give a
 * null result, but only the failure is logged.
 */
#include "engine/ResourceStore.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace tankyard::engine {

std::shared_ptr<const ResourceRequest> ResourceStore::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    pending_.push_back(request);
    return request;
}

void ResourceStore::CompletePending() {
    // Requests made by the callers notified below wait for the next frame.
    completing_.swap(pending_);
    for (const auto& request : completing_) {
        std::shared_ptr<const ResourceBytes> result;
        if (provider_ != nullptr) {
            try {
                if (auto bytes = provider_->Load(request->Path())) {
                    result = std::make_shared<const ResourceBytes>(std::move(*bytes));
                }
            } catch (const std::exception& error) {
                log_.Error("Resource '" + request->Path() + "' could not be read: " + error.what());
            }
        }
        // Reached after a caught error too, so a caller polling IsDone does not wait forever.
        request->Complete(std::move(result));
    }
    completing_.clear();
}

}  // namespace tankyard::engine
