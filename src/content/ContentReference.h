#pragma once

#include <string>
#include <utility>

namespace tankyard {

// An entry of the content delivery, as a scene refers to it. Its runtime key is the key the
// delivery's operations take, which is the package's key in the catalogue.
class ContentReference {
public:
    ContentReference() = default;
    explicit ContentReference(std::string runtimeKey) : runtimeKey_(std::move(runtimeKey)) {}

    const std::string& RuntimeKey() const { return runtimeKey_; }

private:
    std::string runtimeKey_;
};

}  // namespace tankyard
