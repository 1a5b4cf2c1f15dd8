#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "content/ContentOperation.h"
#include "engine/GameObject.h"

namespace tankyard {

// The load of a content key's package as an object template: it waits for the download the
// package needs (its one dependency, from the moment it is known to be needed), then loads and
// checks the package and builds the template's root object.
class ContentLoadOperation final : public ContentOperation {
public:
    // The root object of the loaded template once succeeded, else nullptr. It stays in no
    // world: callers make their own instances of the template (see ContentTemplate).
    engine::GameObject* Result() const { return result_; }
    // The operations the load waits for, each with its own completion fraction.
    const std::vector<std::shared_ptr<const ContentOperation>>& Dependencies() const {
        return dependencies_;
    }

    void AddDependency(std::shared_ptr<const ContentOperation> dependency) {
        dependencies_.push_back(std::move(dependency));
    }
    void Succeed(engine::GameObject& root) {
        result_ = &root;
        MarkSucceeded();
    }

private:
    engine::GameObject* result_ = nullptr;
    std::vector<std::shared_ptr<const ContentOperation>> dependencies_;
};

}  // namespace tankyard
