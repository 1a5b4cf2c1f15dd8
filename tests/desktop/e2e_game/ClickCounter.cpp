/*
 * Loads the saved count on start, then stores and flushes it on each click before the label is
 * redrawn.
 */
#include "ClickCounter.h"

#include <string>

namespace tankyard {

ClickCounter::ClickCounter(engine::PreferenceStore& preferences, engine::Button& button,
                           engine::Text& label)
    : preferences(preferences), button(button), label(label) {}

void ClickCounter::Start() {
    const std::string saved = preferences.Get(KEY);
    // An empty value counts as zero, because std::stoi would throw on it.
    clicks = saved.empty() ? 0 : std::stoi(saved);
    Listen(button.onClick, &ClickCounter::OnClick);
    Show();
}

void ClickCounter::OnClick() {
    ++clicks;
    preferences.Set(KEY, std::to_string(clicks));
    preferences.Flush();
    Show();
}

void ClickCounter::Show() {
    label.SetText("Clicks: <color=#ffd166ff>" + std::to_string(clicks) + "</color>");
}

}  // namespace tankyard
