#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace tankyard::engine {

class Component;
class Log;
class Time;

// The routines of all components of one world, resumed in the routine phase of each frame.
// Entries are only marked while the list is being walked and dropped afterwards, so routines may
// start and stop routines (their own included) at any time.
class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const Component& owner, std::uint64_t id);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::uint64_t id) const;
    std::size_t RunningCount() const;

    // Resumes every routine whose wait is over; routines that began waiting in this frame wait on.
    void ResumeDue();

private:
    struct Entry {
        Routine::Handle handle;  // null once the routine has ended or been stopped
        Component* owner;
        std::uint64_t id;
        std::uint64_t waitFrame;  // frame in which the current wait began
        std::int64_t resumeAtTicks;
        bool executing;      // its body is on the call stack right now
        bool stopRequested;  // stopped while executing; destroyed when it suspends
    };

    bool IsDue(const Entry& entry) const;
    // Runs the routine until its next wait or its end and records which it was.
    void Resume(std::size_t index);
    void Finish(Entry& entry);
    void LogException(const Entry& entry, std::string_view what);
    void Compact();

    const Time& time_;
    Log& log_;
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
    // Above 0 while entries are addressed by index; the list is only compacted at 0.
    int walkDepth_ = 0;
};

}  // namespace tankyard::engine
