#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "persistence/SaveData.h"

namespace tankyard {

// Tells the player, in a banner over the top of the screen, while the game's progress can't be
// saved and why; the banner goes as soon as a save succeeds. It follows the scene's SaveData,
// which it finds when it starts, so the game manager must be built by then.
class UISaveStatus final : public engine::Component {
public:
    UISaveStatus(engine::GameObject& banner, engine::Text& message)
        : banner_(&banner), message_(&message) {}

    // "Progress can't be saved: the disk is full", or empty for no problem.
    [[nodiscard]] static std::string MessageFor(SaveData::Problem problem);

protected:
    void Start() override;

private:
    void Show(SaveData::Problem problem);

    engine::GameObject* banner_;
    engine::Text* message_;
};

}  // namespace tankyard
