/*
 * Looks the manager up in the world by type on each call.
 */
#include "content/DownloadManager.h"

#include "engine/World.h"

namespace tankyard {

DownloadManager* DownloadManager::Instance(const engine::World& world) {
    return world.FindObjectOfType<DownloadManager>();
}

}  // namespace tankyard
