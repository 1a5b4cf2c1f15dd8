/*
 * Compares the screen's orientation with the remembered one on each update and raises the change
 * event when they differ. The first component to awake claims this job through a flag, which
 * Instance searches for and OnDestroy clears.
 */
#include "ui/camera/ScreenUtils.h"

namespace tankyard {

ScreenUtils* ScreenUtils::Instance(engine::World& world) {
    for (ScreenUtils* utils : world.FindObjectsOfType<ScreenUtils>(engine::IncludeInactive::Yes)) {
        if (utils->isInstance_) {
            return utils;
        }
    }
    return nullptr;
}

bool ScreenUtils::IsLandscape(engine::World& world) {
    return world.GetScreen().IsLandscape();
}

void ScreenUtils::Awake() {
    // isInstance_ is still false here, so the search cannot find this component itself.
    if (Instance(GetWorld()) != nullptr) {
        Destroy(GetGameObject());
        return;
    }
    isInstance_ = true;
    oldOrientation_ = IsLandscape(GetWorld());
}

void ScreenUtils::Update() {
    if (!isInstance_) {
        return;
    }
    const bool landscape = IsLandscape(GetWorld());
    if (landscape != oldOrientation_) {
        oldOrientation_ = landscape;
        onScreenOrientationChange.Raise();
    }
}

void ScreenUtils::OnDestroy() {
    isInstance_ = false;
    onScreenOrientationChange.RemoveAll();
}

}  // namespace tankyard
