#pragma once

#include "engine/ui/UiAutomation.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace tankyard {

// An automation script as read: what to do with the game, line by line. Paths are object paths
// from a scene root ("Canvas/Hub/ClickerButton"), keys are keys of the preference store.
struct Script {
    using ObjectState = engine::UiAutomation::ObjectState;

    // The words of an object's state: whether it is active, then for a selectable whether it
    // is interactable.
    static constexpr std::string_view ACTIVE = "active";
    static constexpr std::string_view INACTIVE = "inactive";
    static constexpr std::string_view INTERACTABLE = "interactable";
    static constexpr std::string_view NOT_INTERACTABLE = "not-interactable";

    struct Click {
        std::string path;
        bool operator==(const Click&) const = default;
    };
    // Clicks only when the object is there, active and, for a button or a toggle,
    // interactable; otherwise does nothing, not even a frame.
    struct ClickIfUsable {
        std::string path;
        bool operator==(const ClickIfUsable&) const = default;
    };
    struct Drag {
        std::string path;
        glm::vec2 offset{0.0f};
        bool operator==(const Drag&) const = default;
    };
    // Drags only when the object is there and active; otherwise does nothing, not even a frame.
    struct DragIfActive {
        std::string path;
        glm::vec2 offset{0.0f};
        bool operator==(const DragIfActive&) const = default;
    };
    struct StepFrames {
        std::int64_t frames = 0;
        bool operator==(const StepFrames&) const = default;
    };
    struct StepSeconds {
        double seconds = 0.0;
        bool operator==(const StepSeconds&) const = default;
    };
    // Moves the UTC clock alone, forwards or back; engine time stays.
    struct MoveClock {
        double seconds = 0.0;
        bool operator==(const MoveClock&) const = default;
    };
    // Steps frames until the object is there and active.
    struct WaitFor {
        std::string path;
        double limitSeconds = 0.0;
        bool operator==(const WaitFor&) const = default;
    };
    // Steps frames until the object is gone or inactive: an overlay that swallows clicks has
    // lifted.
    struct WaitUntilGone {
        std::string path;
        double limitSeconds = 0.0;
        bool operator==(const WaitUntilGone&) const = default;
    };
    struct PrintText {
        std::string path;
        bool operator==(const PrintText&) const = default;
    };
    struct PrintState {
        std::string path;
        bool operator==(const PrintState&) const = default;
    };
    // Where the object looks: the heading of its forward direction about the vertical axis and
    // how far it points down, in whole degrees ("yaw 27 pitch 27"), as a camera is turned.
    struct PrintRotation {
        std::string path;
        bool operator==(const PrintRotation&) const = default;
    };
    struct PrintSave {
        std::string key;
        bool operator==(const PrintSave&) const = default;
    };
    struct ExpectText {
        std::string path;
        std::string text;
        bool operator==(const ExpectText&) const = default;
    };
    struct ExpectState {
        std::string path;
        ObjectState state;
        bool operator==(const ExpectState&) const = default;
    };
    struct ExpectSave {
        std::string key;
        std::string value;
        bool operator==(const ExpectSave&) const = default;
    };

    // An amount of the save, such as MONEY, at least `minimum`, compared as amounts.
    struct ExpectSaveAtLeast {
        std::string key;
        std::string minimum;
        bool operator==(const ExpectSaveAtLeast&) const = default;
    };
    // Every key the save file holds has the value the game has, so a restart would load what
    // the game was playing with.
    struct ExpectSaveFile {
        bool operator==(const ExpectSaveFile&) const = default;
    };
    // Prints its text, as a mark in the output for whoever reads it.
    struct Echo {
        std::string text;
        bool operator==(const Echo&) const = default;
    };

    using Command = std::variant<Click, ClickIfUsable, Drag, DragIfActive, StepFrames, StepSeconds,
                                 MoveClock, WaitFor, WaitUntilGone, PrintText, PrintState,
                                 PrintRotation, PrintSave, ExpectText, ExpectState, ExpectSave,
                                 ExpectSaveAtLeast, ExpectSaveFile, Echo>;

    struct Line {
        // 1-based, counting blank and comment lines.
        std::size_t number = 0;
        Command command;
    };

    // What messages call the script: its file name, or "<stdin>".
    std::string source;
    std::vector<Line> lines;
};

}  // namespace tankyard
