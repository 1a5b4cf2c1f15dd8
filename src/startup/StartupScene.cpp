#include "startup/StartupScene.h"

namespace tankyard {

void StartupScene::Build(engine::Scene& scene) {
    ServicesBuilder::Build(scene);
    LoadingBuilder::Build(scene);
}

}  // namespace tankyard
