#include "startup/StartupScene.h"

namespace tankyard {

void StartupScene::Build(engine::Scene& scene) {
    ServicesBuilder::Build(scene);
}

}  // namespace tankyard
