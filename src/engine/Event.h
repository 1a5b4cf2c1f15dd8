#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Subscription.h"

namespace tankyard::engine {

// A multicast event.
//
// Every Subscribe hands back a Subscription that keeps the handler for as long as it lives:
// destroying or resetting the handle removes exactly that handler, so a subscription can't be
// left behind by accident. Subscribing the same handler twice makes it run twice; dropping one
// of the handles removes one copy. A handle that outlives its event does nothing.
//
// Raising takes a snapshot of the handler list: handlers added while the event is being raised
// first run on the next Raise, and a handler removed while the event is being raised is not
// called if its turn has not come yet. Handlers may raise the same event again; the nested raise
// takes its own snapshot.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Constant-initialised, so static events (the analytics hubs) exist before any other static
    // code runs; the handler list is made by the first Subscribe.
    constexpr Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A moved-from event has no handlers.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!core_) {
            core_ = std::make_shared<Core>();
        }
        const Subscription::HandlerId id = ++core_->lastId;
        core_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(core_, id);
    }

    template <typename Owner>
    [[nodiscard]] Subscription Subscribe(Owner* owner, void (Owner::*method)(Args...)) {
        return Subscribe(
                [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }

    // Drops every handler; their handles become empty in effect.
    void RemoveAll() {
        if (!core_) {
            return;
        }
        for (Entry& entry : core_->entries) {
            entry.id = 0;
        }
        core_->CompactIfIdle();
    }

    std::size_t HandlerCount() const {
        if (!core_) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(core_->entries.begin(), core_->entries.end(),
                                                      [](const Entry& e) { return e.id != 0; }));
    }
    bool HasHandlers() const { return HandlerCount() > 0; }

    void Raise(Args... args) {
        if (!core_) {
            return;
        }
        // Held, so that a handler destroying the event's owner can't pull the list away.
        const std::shared_ptr<Core> core = core_;
        const std::size_t snapshot = core->entries.size();
        ++core->raiseDepth;
        try {
            for (std::size_t i = 0; i < snapshot; ++i) {
                if (core->entries[i].id == 0) {
                    continue;
                }
                // The copy keeps the handler alive even if it removes itself or the list grows.
                const std::shared_ptr<Handler> handler = core->entries[i].handler;
                (*handler)(args...);
            }
        } catch (...) {
            --core->raiseDepth;
            core->CompactIfIdle();
            throw;
        }
        --core->raiseDepth;
        core->CompactIfIdle();
    }

    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Subscription::HandlerId id;  // 0 once removed; removed entries are dropped when idle
        std::shared_ptr<Handler> handler;
    };

    struct Core final : Subscription::Source {
        std::vector<Entry> entries;
        Subscription::HandlerId lastId = 0;
        int raiseDepth = 0;

        void Unsubscribe(Subscription::HandlerId id) override {
            for (Entry& entry : entries) {
                if (entry.id == id) {
                    entry.id = 0;
                    break;
                }
            }
            CompactIfIdle();
        }

        void CompactIfIdle() {
            if (raiseDepth == 0) {
                std::erase_if(entries, [](const Entry& entry) { return entry.id == 0; });
            }
        }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace tankyard::engine
