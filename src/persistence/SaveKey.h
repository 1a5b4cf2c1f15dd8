#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/World.h"

namespace tankyard {

// Where a key is read: the load runs step by step and, within a step, part by part. A step is
// what a key can end early (StepEnd); keys of one step and part load in the order they were
// registered.
struct LoadStep {
    int step = 0;
    int part = 0;

    friend auto operator<=>(const LoadStep&, const LoadStep&) = default;
};

// Whether reading a key ends the rest of its step.
enum class StepEnd {
    Never,
    // A save without the key keeps the start values of the whole rest of the step: what follows
    // belongs with it.
    WhenAbsent,
};

enum class Written {
    // In every frame. A frame in which the key's builder gives none writes nothing at all, and
    // an import must hold the key.
    EveryFrame,
    // Only in frames in which the builder gives a value; the key is never removed, and an import
    // may lack it.
    WhenSet,
};

enum class OwnerRule {
    // Without its owner in the loaded scenes the key is neither read nor written.
    Optional,
    // The save cannot run without the owner: when it is missing at load nothing is read or
    // written at all, and a frame in which it is gone writes nothing.
    Required,
};

// How far a reader got through a key's text. Readers throw for a damaged value, one that does not
// read or reads but lies outside its range, with the reason as the message.
enum class ReadEnd { Whole, CutShort };

// What reading a key's texts came to, the value aside.
struct ReadOutcome {
    ReadEnd end = ReadEnd::Whole;
    // With ReadEnd::CutShort, the position from 1 of the malformed entry.
    std::size_t malformedEntry = 0;

    // For a value cut short: "entry 2 is malformed; loading drops it and the entries after it",
    // the words of both the load's warning and the import's problem.
    [[nodiscard]] std::string CutShortReason() const {
        return "entry " + std::to_string(malformedEntry) +
               " is malformed; loading drops it and the entries after it";
    }
};

// A value that its reader may have read only in part: a list read up to its first malformed
// entry. The load applies what was read and logs a warning naming the key and the entry; the
// import check refuses it. Readers of values that are always read whole return the plain value
// instead.
template <typename T>
struct PartialRead {
    T value;
    ReadOutcome outcome;
};

// One saved key, or several keys that are read and written together (a vehicle's stage list with
// its upgrade list). The first name decides presence: when its text is blank the entry is not
// read. Owners describe their keys with OwnedSaveKey or OwnedSaveKeys and add them to a
// SaveKeyRegistry, which makes this type-erased form.
struct SaveKey {
    // The key bound to its owner in one world.
    class Binding {
    public:
        virtual ~Binding() = default;
        [[nodiscard]] virtual bool OwnerAlive() const = 0;
        // Reads one text per name and hands the value to the owner; throws for a damaged value.
        virtual void Load(std::span<const std::string> texts) = 0;
        // Appends one text per name; false, appending nothing, when there is nothing to write
        // now. The caller keeps the vector from frame to frame, so writing allocates no list.
        virtual bool Build(std::vector<std::string>& texts) const = 0;
    };

    std::vector<std::string> names;
    LoadStep load;
    // The position in the write order; keys of one position are written in registration order.
    int write = 0;
    StepEnd ends = StepEnd::Never;
    Written written = Written::EveryFrame;
    OwnerRule owner = OwnerRule::Optional;
    // The reader without an owner, which is the check of an import: the very function the load
    // uses, so that the two cannot disagree.
    std::function<ReadOutcome(std::span<const std::string> texts)> read;
    // Finds the owner; none when it is not in the world. May throw std::logic_error naming the
    // fix for an owner that a correctly built world always has.
    std::function<std::unique_ptr<Binding>(const engine::World& world)> bind;
};

// The owner a key is read into and built from by default: the first one among the loaded scenes.
template <typename Owner>
Owner* FindOwnerInScenes(const engine::World& world) {
    return world.FindObjectOfType<Owner>(engine::IncludeInactive::Yes);
}

// N keys owned by a component of type Owner, with a value of type Value (or PartialRead<Value>)
// read from their N texts. read must not touch any owner: it is the import check too.
template <typename Owner, typename Value, std::size_t N>
struct OwnedSaveKeys {
    using Texts = std::array<std::string_view, N>;

    std::array<std::string, N> names;
    LoadStep load;
    int write = 0;
    StepEnd ends = StepEnd::Never;
    Written written = Written::EveryFrame;
    OwnerRule owner = OwnerRule::Optional;
    std::function<Value(const Texts& texts)> read;
    std::function<void(Owner& owner, const Value& value)> apply;
    // None when there is nothing to write now.
    std::function<std::optional<std::array<std::string, N>>(const Owner& owner)> build;
    std::function<Owner*(const engine::World& world)> find = FindOwnerInScenes<Owner>;
};

// One key owned by a component of type Owner.
template <typename Owner, typename Value>
struct OwnedSaveKey {
    std::string name;
    LoadStep load;
    int write = 0;
    StepEnd ends = StepEnd::Never;
    Written written = Written::EveryFrame;
    OwnerRule owner = OwnerRule::Optional;
    std::function<Value(std::string_view text)> read;
    std::function<void(Owner& owner, const Value& value)> apply;
    std::function<std::optional<std::string>(const Owner& owner)> build;
    std::function<Owner*(const engine::World& world)> find = FindOwnerInScenes<Owner>;
};

namespace save_key_detail {

template <typename T>
ReadOutcome OutcomeOf(const T&) {
    return {};
}
template <typename T>
ReadOutcome OutcomeOf(const PartialRead<T>& value) {
    return value.outcome;
}

template <std::size_t N>
std::array<std::string_view, N> Views(std::span<const std::string> texts) {
    std::array<std::string_view, N> views;
    for (std::size_t i = 0; i < N; ++i) {
        views[i] = texts[i];
    }
    return views;
}

template <typename Owner, typename Value, std::size_t N>
class TypedBinding final : public SaveKey::Binding {
public:
    TypedBinding(Owner& owner, std::shared_ptr<const OwnedSaveKeys<Owner, Value, N>> key)
        : owner_(owner), key_(std::move(key)) {}

    [[nodiscard]] bool OwnerAlive() const override { return owner_.IsAlive(); }

    // A value cut short loses the entries from the malformed one on, which the log tells.
    void Load(std::span<const std::string> texts) override {
        const Value value = key_->read(Views<N>(texts));
        key_->apply(*owner_, value);
        const ReadOutcome outcome = OutcomeOf(value);
        if (outcome.end == ReadEnd::CutShort) {
            owner_->GetWorld().GetLog().Warning("SaveData :: " + key_->names.front() + ": " +
                                                outcome.CutShortReason() + ".");
        }
    }

    bool Build(std::vector<std::string>& texts) const override {
        auto built = key_->build(*owner_);
        if (!built) {
            return false;
        }
        for (std::string& text : *built) {
            texts.push_back(std::move(text));
        }
        return true;
    }

private:
    engine::ObjectRef<Owner> owner_;
    std::shared_ptr<const OwnedSaveKeys<Owner, Value, N>> key_;
};

}  // namespace save_key_detail

template <typename Owner, typename Value, std::size_t N>
SaveKey MakeSaveKey(OwnedSaveKeys<Owner, Value, N> owned) {
    auto key = std::make_shared<const OwnedSaveKeys<Owner, Value, N>>(std::move(owned));
    return SaveKey{
            .names = std::vector<std::string>(key->names.begin(), key->names.end()),
            .load = key->load,
            .write = key->write,
            .ends = key->ends,
            .written = key->written,
            .owner = key->owner,
            .read =
                    [key](std::span<const std::string> texts) {
                        return save_key_detail::OutcomeOf(
                                key->read(save_key_detail::Views<N>(texts)));
                    },
            .bind = [key](const engine::World& world) -> std::unique_ptr<SaveKey::Binding> {
                Owner* owner = key->find(world);
                if (owner == nullptr) {
                    return nullptr;
                }
                return std::make_unique<save_key_detail::TypedBinding<Owner, Value, N>>(*owner,
                                                                                        key);
            },
    };
}

template <typename Owner, typename Value>
SaveKey MakeSaveKey(OwnedSaveKey<Owner, Value> owned) {
    return MakeSaveKey(OwnedSaveKeys<Owner, Value, 1>{
            .names = {std::move(owned.name)},
            .load = owned.load,
            .write = owned.write,
            .ends = owned.ends,
            .written = owned.written,
            .owner = owned.owner,
            .read =
                    [read = std::move(owned.read)](const std::array<std::string_view, 1>& texts) {
                        return read(texts[0]);
                    },
            .apply = std::move(owned.apply),
            .build = [build = std::move(owned.build)](
                             const Owner& owner) -> std::optional<std::array<std::string, 1>> {
                auto text = build(owner);
                if (!text) {
                    return std::nullopt;
                }
                return std::array<std::string, 1>{std::move(*text)};
            },
            .find = std::move(owned.find),
    });
}

}  // namespace tankyard
