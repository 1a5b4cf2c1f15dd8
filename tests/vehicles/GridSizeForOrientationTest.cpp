/*
 * Steps one headless scene through a series of screen shapes and checks after each frame that the
 * grid's cell size has followed the orientation. The scene is loaded once, so each case starts
 * from the state the one before it left.
 */
#include "vehicles/GridSizeForOrientation.h"

#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"

namespace tankyard {
namespace {

TEST(GridSizeForOrientation, GivesTheGridTheCellSizeOfTheOrientation) {
    const glm::vec2 landscape(200, 120);
    const glm::vec2 portrait(120, 200);
    engine::HeadlessWorld headless;
    headless.RegisterScene("GAME", [&](engine::Scene& scene) {
        engine::GameObject& grid = scene.CreateRoot("Grid");
        grid.AddComponent<engine::GridLayoutGroup>();
        grid.AddComponent<GridSizeForOrientation>(landscape, portrait);
    });
    headless.LoadScene("GAME");
    const auto& grid = *headless.Find("Grid")->GetComponent<engine::GridLayoutGroup>();
    struct Case {
        int width;
        int height;
        glm::vec2 cellSize;
    };
    // A square screen counts as portrait. The last row repeats the first, at a point where the
    // grid already has portrait cells.
    const Case cases[] = {
            {540, 960, portrait},
            {960, 540, landscape},
            {700, 700, portrait},
            {540, 960, portrait},
    };
    for (const Case& c : cases) {
        headless.GetWorld().GetScreen().SetSize(c.width, c.height);
        headless.Step();
        EXPECT_EQ(grid.CellSize(), c.cellSize) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace tankyard
