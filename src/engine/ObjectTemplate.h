#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/GameObject.h"

namespace tankyard::engine {

// A recipe for an object tree. Each Build() makes a fresh detached tree; World::Instantiate
// attaches it. Templates never copy live objects, so an instance shares nothing with another.
class ObjectTemplate {
public:
    using Factory = std::function<std::unique_ptr<GameObject>()>;

    ObjectTemplate() = default;
    explicit ObjectTemplate(Factory factory) : factory_(std::move(factory)) {}

    bool IsEmpty() const { return !factory_; }
    // Throws std::logic_error when the template is empty or the factory returns no object.
    std::unique_ptr<GameObject> Build() const;

private:
    Factory factory_;
};

}  // namespace tankyard::engine
