#pragma once

#include <string>
#include <vector>

namespace tankyard::fuzz {

// The error lines that every engine Log of the fuzz program wrote since the last Clear: the
// program links a ProcessLogSink of its own (FuzzLog.cpp), so each world's log reaches it.
class FuzzLog {
public:
    static const std::vector<std::string>& ErrorLines();
    static void Clear();
    // The error lines joined, for an oracle's message.
    static std::string Joined();
};

}  // namespace tankyard::fuzz
