#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace tankyard::engine {

// The handle of one handler on an Event: while it lives the handler stays subscribed; destroying
// it, resetting it or assigning another handle to it removes that handler. It holds the event
// weakly, so a handle may outlive its event. Move-only; keep it where the handler's owner lives
// (a component keeps its handles with Component::Listen).
class [[nodiscard]] Subscription {
public:
    using HandlerId = std::uint64_t;

    // What a handle removes its handler from; implemented by Event.
    class Source {
    public:
        virtual void Unsubscribe(HandlerId id) = 0;

    protected:
        ~Source() = default;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, HandlerId id)
        : source_(std::move(source)), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            source_ = std::move(other.source_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the handler now, if the event still exists.
    void Reset() {
        if (id_ == 0) {
            return;
        }
        if (const std::shared_ptr<Source> source = source_.lock()) {
            source->Unsubscribe(id_);
        }
        source_.reset();
        id_ = 0;
    }

    // True while the handle holds a handler of an event that still exists.
    [[nodiscard]] bool IsSubscribed() const { return id_ != 0 && !source_.expired(); }

private:
    std::weak_ptr<Source> source_;
    HandlerId id_ = 0;
};

}  // namespace tankyard::engine
