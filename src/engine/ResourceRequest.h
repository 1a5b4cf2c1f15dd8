#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/ResourceProvider.h"

namespace tankyard::engine {

// One asynchronous resource load; it completes in a frame after the one that asked for it.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    bool IsDone() const { return done_; }
    // The loaded bytes; nullptr before it is done and when nothing exists at the path.
    std::shared_ptr<const ResourceBytes> Result() const { return result_; }

    void Complete(std::shared_ptr<const ResourceBytes> result) {
        result_ = std::move(result);
        done_ = true;
    }

private:
    std::string path_;
    bool done_ = false;
    std::shared_ptr<const ResourceBytes> result_;
};

}  // namespace tankyard::engine
