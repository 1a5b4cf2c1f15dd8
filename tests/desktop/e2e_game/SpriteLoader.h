#pragma once

#include "engine/Component.h"
#include "engine/ResourceRequest.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace tankyard {

// Loads one sprite from the game's built-in resources and shows it on every image it was given,
// as a shop row shows its part's icon.
class SpriteLoader final : public engine::Component {
public:
    SpriteLoader(std::string path, std::vector<engine::Image*> images);

    void Start() override;
    void Update() override;

private:
    std::string path;
    std::vector<engine::Image*> images;
    std::shared_ptr<const engine::ResourceRequest> request;
};

}  // namespace tankyard
