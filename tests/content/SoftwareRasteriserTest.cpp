/*
 * Checks the rasteriser's winding, coverage and depth rules on an 8 x 8 sample grid. Each test
 * draws triangles, resolves the samples into an image and reads single pixels.
 */
#include <gtest/gtest.h>

#include "SoftwareRasteriser.h"

namespace tankyard {
namespace {

const glm::vec3 RED(1, 0, 0);
const glm::vec3 BLUE(0, 0, 1);

// A triangle covering the upper-left half of an 8 x 8 sample grid, wound to face the viewer.
void UpperLeft(SoftwareRasteriser& rasteriser, float depth, glm::vec3 colour) {
    rasteriser.Triangle({0, 0, depth}, {0, 8, depth}, {8, 0, depth}, colour, colour, colour);
}

TEST(SoftwareRasteriser, DrawsFacingTrianglesAndSkipsTheOthers) {
    SoftwareRasteriser facing(8, 8);
    UpperLeft(facing, 1, RED);
    // Resolving by 8 merges all 64 samples into one pixel. If 28 to 36 of them are covered,
    // depending on the diagonal, alpha is about 111 to 143.
    const uint8_t coverage = facing.Resolve(8).At(0, 0)[3];
    EXPECT_GT(coverage, 100) << "about half the samples are covered";
    EXPECT_LT(coverage, 160) << "about half the samples are covered";

    SoftwareRasteriser away(8, 8);
    // The same corners with the last two swapped, which turns the triangle away.
    away.Triangle({0, 0, 1}, {8, 0, 1}, {0, 8, 1}, RED, RED, RED);
    EXPECT_EQ(away.Resolve(8).At(0, 0)[3], 0);
}

// The smaller depth is the nearer one, so blue at 1 must cover red at 2 in both orders.
TEST(SoftwareRasteriser, NearerSurfaceWinsWhateverTheDrawingOrder) {
    for (bool nearFirst : {true, false}) {
        SoftwareRasteriser rasteriser(8, 8);
        if (nearFirst) {
            UpperLeft(rasteriser, 1, BLUE);
            UpperLeft(rasteriser, 2, RED);
        } else {
            UpperLeft(rasteriser, 2, RED);
            UpperLeft(rasteriser, 1, BLUE);
        }
        // Resolving by 1 keeps one pixel per sample, so (1, 1) lies inside the triangle and (7, 7)
        // outside.
        const RgbaImage image = rasteriser.Resolve(1);
        EXPECT_EQ(image.At(1, 1)[2], 255) << "near first: " << nearFirst;
        EXPECT_EQ(image.At(1, 1)[0], 0) << "near first: " << nearFirst;
        EXPECT_EQ(image.At(7, 7)[3], 0) << "uncovered samples stay transparent";
    }
}

}  // namespace
}  // namespace tankyard
