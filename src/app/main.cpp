/*
 * Runs the application with the game's definition; its result becomes the exit code.
 */
#include "app/GameApplication.h"
#include "app/game/TankyardGame.h"

int main(int argc, char** argv) {
    return tankyard::GameApplication::Main(argc, argv, tankyard::TankyardGame::Definition());
}
