#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"

namespace tankyard {

// The log lines of the settings a component refused. A scene builder sets a component up before
// its object is in a world, when there is no log to write to; those lines wait until the
// component awakes and calls Flush.
class SettingRefusals {
public:
    void Refuse(const engine::Component& owner, std::string message) {
        if (owner.IsInWorld()) {
            owner.GetWorld().GetLog().Error(message);
        } else {
            pending_.push_back(std::move(message));
        }
    }

    void Flush(engine::World& world) {
        for (const std::string& message : pending_) {
            world.GetLog().Error(message);
        }
        pending_.clear();
    }

private:
    std::vector<std::string> pending_;
};

}  // namespace tankyard
