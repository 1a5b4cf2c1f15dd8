/*
 * Drives coroutines by hand: Start takes the frame out of a Routine and runs it to its first wait,
 * ResumeDue continues those that are due, and Resume records the next wait or ends the routine. An
 * entry owns its frame until Finish destroys it and nulls the handle. Running bodies can call back
 * into Start and Stop, so Compact drops ended entries only while no walk is under way. Start and
 * Finish keep the owner's runningRoutines_ in step.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace tankyard::engine {

RoutineScheduler::RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}

// Destroys the frames directly instead of through Finish, so no owner is accessed here.
RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    const std::uint64_t id = ++lastId_;
    entries_.push_back({handle, &owner, id, time_.FrameCount(), 0, false, false});
    ++owner.runningRoutines_;
    // A body that never waits ends inside this call, so the returned handle may already name an
    // ended routine.
    Resume(entries_.size() - 1);
    Compact();
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(const Component& owner, std::uint64_t id) {
    for (Entry& entry : entries_) {
        // The id counts only together with its owner; a handle used with another component stops
        // nothing.
        if (entry.id == id && entry.owner == &owner && entry.handle) {
            Finish(entry);
            break;
        }
    }
    Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.runningRoutines_ == 0) {
        return;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner == &owner && entries_[i].handle) {
            Finish(entries_[i]);
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(const Component& owner, std::uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        // A routine that stopped itself counts as ended at once, although its frame lives until it
        // suspends.
        return entry.id == id && entry.owner == &owner && entry.handle && !entry.stopRequested;
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(),
                          [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

void RoutineScheduler::ResumeDue() {
    // Held for the whole loop: Finish inside Resume may run destructors that call Stop, whose
    // Compact would otherwise shift the entries under i and count.
    ++walkDepth_;
    // Routines started while walking have already run to their first wait in this frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IsDue(entries_[i])) {
            Resume(i);
        }
    }
    --walkDepth_;
    Compact();
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    // The frame test is strict: a wait begun in frame 7 ends in frame 8 at the earliest, even for
    // zero seconds.
    return entry.handle && !entry.executing && time_.FrameCount() > entry.waitFrame &&
           time_.ElapsedTicks() >= entry.resumeAtTicks;
}

void RoutineScheduler::Resume(std::size_t index) {
    // Kept by value, since a routine started by the body can reallocate entries_.
    const Routine::Handle handle = entries_[index].handle;
    entries_[index].executing = true;
    ++walkDepth_;
    handle.resume();
    --walkDepth_;
    // The list may have grown while the routine ran, so the entry is looked up again.
    Entry& entry = entries_[index];
    entry.executing = false;
    Routine::promise_type& promise = handle.promise();
    // An exception that left the body was stored by the promise. The coroutine is then at its
    // final suspend, so after logging, done() is true and Finish cleans up.
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& error) {
            LogException(entry, error.what());
        } catch (...) {
            LogException(entry, "unknown exception");
        }
    }
    if (entry.stopRequested || handle.done()) {
        Finish(entry);
        return;
    }
    entry.waitFrame = time_.FrameCount();
    // The target counts from the current time, not the previous target: a 0.5 s wait due at 2.5 s
    // but resumed at 2.6 s is next due at 3.1 s.
    entry.resumeAtTicks =
            promise.wait.kind == RoutineWait::Kind::Seconds
                    ? time_.ElapsedTicks() + Time::SecondsToTicks(promise.wait.seconds)
                    : 0;
}

void RoutineScheduler::LogException(const Entry& entry, std::string_view what) {
    log_.Error("Exception in a routine of " + entry.owner->TypeName() + " on '" +
               entry.owner->GetGameObject().Name() + "': " + std::string(what));
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.executing) {
        // A frame cannot be destroyed while it runs; Resume does it once the routine suspends.
        entry.stopRequested = true;
        return;
    }
    // Destroying the frame runs the routine's destructors, which may start or stop routines and
    // so move the list: the entry is settled before that.
    const Routine::Handle handle = entry.handle;
    entry.handle = {};
    --entry.owner->runningRoutines_;
    handle.destroy();
}

void RoutineScheduler::Compact() {
    if (walkDepth_ == 0) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
    }
}

}  // namespace tankyard::engine
