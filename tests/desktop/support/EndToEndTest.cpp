#include "desktop/support/EndToEndTest.h"

#include <fstream>
#include <sstream>

#include "engine/LogSink.h"
#include "support/ErrorLog.h"

namespace tankyard {

std::string EndToEndTest::GameOutput() const {
    std::ifstream file(folder.Path() / "game.out");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void EndToEndTest::TearDown() {
    // Every run of the test appends to the output file, with log lines as the game's standard
    // error sink writes them.
    std::string errorPrefix = "[";
    errorPrefix += engine::LogLevelName(engine::LogLevel::Error);
    errorPrefix += "] ";
    std::istringstream output(GameOutput());
    for (std::string line; std::getline(output, line);) {
        if (line.starts_with(errorPrefix)) {
            RecordErrorLine(line.substr(errorPrefix.size()));
        }
    }
}

}  // namespace tankyard
