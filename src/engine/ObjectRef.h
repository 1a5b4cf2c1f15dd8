#pragma once

#include <memory>

namespace tankyard::engine {

// Shared by a GameObject or Component with every ObjectRef to it; it dies with the referent.
using LifetimeToken = std::shared_ptr<const bool>;

// A reference to a GameObject or Component that knows when its target has been destroyed, for
// fields that may outlive what they point to ("the button, if it still exists"). An object
// counts as destroyed once the end-of-frame destruction has removed it.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    // Implicit, so that a reference field is assigned like the pointer it replaces.
    ObjectRef(T* target)
        : target_(target), token_(target != nullptr ? target->GetLifetimeToken() : nullptr) {}
    ObjectRef(T& target) : ObjectRef(&target) {}

    // The target, or nullptr when it was never set or has been destroyed.
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const bool> token_;
};

}  // namespace tankyard::engine
