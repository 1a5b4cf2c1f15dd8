#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tankyard::engine {

// Identifies one lambda subscription of an Event; 0 is never handed out.
using EventHandlerId = std::uint64_t;

// A multicast event.
//
// Handlers are kept by identity: a member function handler is identified by its owner and
// method, a lambda by the id Add returned. Adding the same handler twice makes it run twice;
// removing it removes the most recently added copy only.
//
// Raising takes a snapshot of the handler list: handlers added while the event is being raised
// first run on the next Raise, and a handler removed while the event is being raised is not
// called if its turn has not come yet. Handlers may raise the same event again; the nested raise
// takes its own snapshot.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Adds a lambda or other callable; keep the id to remove it again.
    [[nodiscard]] EventHandlerId Add(Handler handler) {
        const EventHandlerId id = ++lastId_;
        entries_.push_back({id, MethodKey{}, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    template <typename Owner>
    void Add(Owner* owner, void (Owner::*method)(Args...)) {
        entries_.push_back({++lastId_, MakeKey(owner, method),
                            std::make_shared<Handler>([owner, method](Args... args) {
                                (owner->*method)(std::forward<Args>(args)...);
                            })});
    }

    void Remove(EventHandlerId id) {
        RemoveLast([id](const Entry& entry) { return entry.id == id; });
    }

    template <typename Owner>
    void Remove(Owner* owner, void (Owner::*method)(Args...)) {
        const MethodKey key = MakeKey(owner, method);
        RemoveLast([&key](const Entry& entry) { return entry.key == key; });
    }

    void RemoveAll() {
        for (Entry& entry : entries_) {
            entry.id = 0;
        }
        CompactIfIdle();
    }

    std::size_t HandlerCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const Entry& e) { return e.id != 0; }));
    }
    bool HasHandlers() const { return HandlerCount() > 0; }

    void Raise(Args... args) {
        const std::size_t snapshot = entries_.size();
        ++raiseDepth_;
        try {
            for (std::size_t i = 0; i < snapshot; ++i) {
                if (entries_[i].id == 0) {
                    continue;
                }
                // The copy keeps the handler alive even if it removes itself or the list grows.
                const std::shared_ptr<Handler> handler = entries_[i].handler;
                (*handler)(args...);
            }
        } catch (...) {
            --raiseDepth_;
            CompactIfIdle();
            throw;
        }
        --raiseDepth_;
        CompactIfIdle();
    }

    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    // The identity of a member function handler: owner address, owner type and the bytes of the
    // member pointer. Lambda entries carry an empty key.
    struct MethodKey {
        const void* owner = nullptr;
        const std::type_info* ownerType = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> method{};

        bool operator==(const MethodKey& other) const {
            return owner == other.owner && ownerType != nullptr && other.ownerType != nullptr &&
                   *ownerType == *other.ownerType && method == other.method;
        }
    };

    struct Entry {
        EventHandlerId id;  // 0 once removed; removed entries are dropped when no raise runs
        MethodKey key;
        std::shared_ptr<Handler> handler;
    };

    template <typename Owner>
    static MethodKey MakeKey(Owner* owner, void (Owner::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(MethodKey::method), "member pointer too large");
        MethodKey key;
        key.owner = owner;
        key.ownerType = &typeid(Owner);
        std::memcpy(key.method.data(), &method, sizeof(method));
        return key;
    }

    template <typename Match>
    void RemoveLast(Match match) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->id != 0 && match(*it)) {
                it->id = 0;
                break;
            }
        }
        CompactIfIdle();
    }

    void CompactIfIdle() {
        if (raiseDepth_ == 0) {
            std::erase_if(entries_, [](const Entry& entry) { return entry.id == 0; });
        }
    }

    std::vector<Entry> entries_;
    EventHandlerId lastId_ = 0;
    int raiseDepth_ = 0;
};

}  // namespace tankyard::engine
