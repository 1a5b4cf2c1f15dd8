/*
 * Start requests the resource and keeps the request; Update polls it until it is done, then gives
 * the one result to every image.
 */
#include "SpriteLoader.h"

#include "engine/ResourceStore.h"
#include "engine/World.h"

#include <utility>

namespace tankyard {

SpriteLoader::SpriteLoader(std::string path, std::vector<engine::Image*> images)
    : path(std::move(path)), images(std::move(images)) {}

void SpriteLoader::Start() {
    request = GetWorld().GetResources().LoadAsync(path);
}

void SpriteLoader::Update() {
    if (request == nullptr || !request->IsDone()) {
        return;
    }
    if (request->Result() == nullptr) {
        GetWorld().GetLog().Error("SpriteLoader :: no resource at " + path);
    }
    for (engine::Image* image : images) {
        image->SetSprite(path, request->Result());
    }
    // Without a request, later updates return at once, so the images are set once.
    request = nullptr;
}

}  // namespace tankyard
