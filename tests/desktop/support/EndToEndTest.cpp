#include "desktop/support/EndToEndTest.h"

#include <fstream>
#include <sstream>

namespace tankyard {

std::string EndToEndTest::GameOutput() const {
    std::ifstream file(folder.Path() / "game.out");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace tankyard
