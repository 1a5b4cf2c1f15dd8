#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace tankyard::engine::testing {

// The order in which lifecycle callbacks ran, as "label.Callback" lines.
using Journal = std::vector<std::string>;

// A component that writes each callback it receives into a journal and can run a hook from
// Awake, Start, Update or OnDestroy, so tests can change the tree in the middle of a frame.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        Record(paused ? "Pause(true)" : "Pause(false)");
    }
    void OnApplicationFocus(bool hasFocus) override {
        Record(hasFocus ? "Focus(true)" : "Focus(false)");
    }

private:
    void Record(const char* callback, const std::function<void()>& hook = {}) {
        journal_.push_back(label_ + "." + callback);
        if (hook) {
            hook();
        }
    }

    Journal& journal_;
    std::string label_;
};

}  // namespace tankyard::engine::testing
