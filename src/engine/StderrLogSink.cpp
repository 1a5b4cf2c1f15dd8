/*
 * Prints through explicit lengths, because the text of a string_view need not end in the null
 * character that a plain %s expects.
 */
#include "engine/StderrLogSink.h"

#include <cstdio>

namespace tankyard::engine {

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    const std::string_view levelName = LogLevelName(level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(levelName.size()), levelName.data(),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace tankyard::engine
