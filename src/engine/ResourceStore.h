#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ResourceProvider.h"
#include "engine/ResourceRequest.h"

namespace tankyard::engine {

class Log;

// Asynchronous access to built-in resources: a request made in one frame is answered at the
// start of the next, from the provider. Without a provider every request completes empty.
class ResourceStore {
public:
    explicit ResourceStore(Log& log) : log_(log) {}

    void SetProvider(std::shared_ptr<ResourceProvider> provider) {
        provider_ = std::move(provider);
    }
    std::shared_ptr<const ResourceRequest> LoadAsync(std::string_view path);
    // Answers the requests of earlier frames; called by the World once per frame.
    void CompletePending();

private:
    Log& log_;
    std::shared_ptr<ResourceProvider> provider_;
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
    std::vector<std::shared_ptr<ResourceRequest>> completing_;
};

}  // namespace tankyard::engine
