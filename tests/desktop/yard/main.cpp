// The tankyard executable with the game scene and the part-built Tiger in its yard, for a first
// look at the vehicle in the game before the start-up scene places it: the screenshot test, the
// idle measurement and anyone who wants to see it run it like the game.
#include "TigerYard.h"

#include "app/GameApplication.h"
#include "persistence/MemorySaveBackup.h"

int main(int argc, char** argv) {
    using namespace tankyard;
    static MemorySaveBackup backup;
    GameDefinition definition;
    definition.startScenes = [](GameContext& context) {
        TigerYard::Load(context.world, {context.preferences, backup});
    };
    return GameApplication::Main(argc, argv, definition);
}
