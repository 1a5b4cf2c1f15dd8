#pragma once

#include <string>

#include <sys/types.h>

namespace tankyard {

// A virtual X display of its own for one test: Xvfb picks a free display number and reports
// it through a pipe, so tests running side by side never share a display.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N".
    const std::string& Name() const { return name; }
    // "DISPLAY=:N", ready to hand to a child process.
    std::string Variable() const { return "DISPLAY=" + name; }

private:
    pid_t server = -1;
    std::string name;
};

}  // namespace tankyard
