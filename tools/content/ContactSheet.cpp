/*
 * Draws the vehicles into a grid of fixed-size cells on one image. The order matters, since the
 * helpers paint over the same sheet: first the background, then the pictures, then the labels.
 * Before any picture is drawn, a first pass over the vehicles finds the one scale at which the
 * largest of them still fits.
 */
#include "ContactSheet.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PieceRenderer.h"

namespace tankyard {
namespace {

constexpr int COLUMNS = 2;
constexpr int CELL_WIDTH = 640;
constexpr int CELL_HEIGHT = 400;
constexpr int LABEL_HEIGHT = 44;
constexpr int TEXT_SCALE = 3;

// Mixes the stored 8-bit values directly: 200 under 40 at alpha 0.25 gives 150 + 10 = 160. Alpha
// must lie in 0..1, or the result could leave the range of a byte. The target ends up opaque.
void Blend(uint8_t* target, const uint8_t* colour, float alpha) {
    for (int c = 0; c < 3; ++c) {
        const float mixed = static_cast<float>(target[c]) * (1.0f - alpha) +
                            static_cast<float>(colour[c]) * alpha;
        target[c] = static_cast<uint8_t>(std::lround(mixed));
    }
    target[3] = 255;
}

void PaintBackground(RgbaImage& sheet) {
    for (int y = 0; y < sheet.height; ++y) {
        // The remainder restarts the pattern in each cell, so the shadow needs no list of
        // vehicles.
        const float cellY = static_cast<float>(y % CELL_HEIGHT) / static_cast<float>(CELL_HEIGHT);
        for (int x = 0; x < sheet.width; ++x) {
            const float cellX = static_cast<float>(x % CELL_WIDTH) / static_cast<float>(CELL_WIDTH);
            // A floor that darkens into a soft contact shadow under each vehicle.
            const float dx = (cellX - 0.5f) / 0.38f;
            const float dy = (cellY - 0.74f) / 0.1f;
            const float shadow = 0.28f * std::exp(-(dx * dx + dy * dy));
            // At the shadow's centre (0.5, 0.74) the floor's 0.81 is cut by 28 percent to about
            // 0.58, which makes red 120.
            const float light = (0.93f - 0.16f * cellY) * (1.0f - shadow);
            uint8_t* pixel = sheet.At(x, y);
            pixel[0] = static_cast<uint8_t>(std::lround(205.0f * light));
            pixel[1] = static_cast<uint8_t>(std::lround(214.0f * light));
            pixel[2] = static_cast<uint8_t>(std::lround(222.0f * light));
            pixel[3] = 255;
        }
    }
}

// Does no clipping of its own: the picture must fit on the sheet at left and top.
void Composite(RgbaImage& sheet, const RgbaImage& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* source = picture.At(x, y);
            if (source[3] > 0) {
                Blend(sheet.At(left + x, top + y), source, static_cast<float>(source[3]) / 255.0f);
            }
        }
    }
}

void DrawLabel(RgbaImage& sheet, const std::string& text, int centreX, int top) {
    // The stb functions take a non-const char pointer, so they get a copy.
    std::string mutableText = text;
    const int width = stb_easy_font_width(mutableText.data()) * TEXT_SCALE;
    // Room for 500 quads of four vertices, each 16 bytes: x, y, z and a four-byte colour. Quads
    // beyond that are not written, so a very long label is cut short.
    std::vector<float> vertices(4 * 4 * 500);
    unsigned char colour[4] = {40, 44, 48, 255};
    const int quads = stb_easy_font_print(0, 0, mutableText.data(), colour, vertices.data(),
                                          static_cast<int>(vertices.size() * sizeof(float)));
    const int left = centreX - width / 2;
    for (int q = 0; q < quads; ++q) {
        // A quad spans 16 floats. Floats 0 and 1 are its first corner, 8 and 9 the opposite one,
        // which is enough for an upright rectangle.
        const float* quad = &vertices[static_cast<std::size_t>(q * 16)];
        const int x0 = left + static_cast<int>(quad[0]) * TEXT_SCALE;
        const int y0 = top + static_cast<int>(quad[1]) * TEXT_SCALE;
        const int x1 = left + static_cast<int>(quad[8]) * TEXT_SCALE;
        const int y1 = top + static_cast<int>(quad[9]) * TEXT_SCALE;
        for (int y = std::max(0, y0); y < std::min(sheet.height, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(sheet.width, x1); ++x) {
                Blend(sheet.At(x, y), colour, 1.0f);
            }
        }
    }
}

// The pointers refer into the vehicle, which must outlive the list and stay unchanged.
std::vector<const ProceduralPiece*> AllPieces(const ProceduralVehicle& vehicle) {
    std::vector<const ProceduralPiece*> pieces;
    for (const ProceduralPart& part : vehicle.parts) {
        for (const ProceduralPiece& piece : part.pieces) {
            pieces.push_back(&piece);
        }
    }
    return pieces;
}

}  // namespace

RgbaImage ContactSheet::Render(const std::vector<ProceduralVehicle>& vehicles) {
    // Rounds up: three vehicles need (3 + 1) / 2 = 2 rows, and so do four.
    const int rows = (static_cast<int>(vehicles.size()) + COLUMNS - 1) / COLUMNS;
    RgbaImage sheet(CELL_WIDTH * COLUMNS, CELL_HEIGHT * rows);
    PaintBackground(sheet);
    PieceRenderer::View view;
    view.width = CELL_WIDTH;
    view.height = CELL_HEIGHT - LABEL_HEIGHT;
    view.supersampling = 3;
    view.margin = 0.05f;
    float scale = 1e9f;
    for (const ProceduralVehicle& vehicle : vehicles) {
        scale = std::min(scale, PieceRenderer::FitScale(AllPieces(vehicle), view));
    }
    // Set only after the loop, so that FitScale measures each vehicle with the same view.
    view.pixelsPerMetre = scale;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        // Vehicle 3 lands in column 1 of row 1, at left 640 and top 400.
        const int left = static_cast<int>(i % COLUMNS) * CELL_WIDTH;
        const int top = static_cast<int>(i / COLUMNS) * CELL_HEIGHT;
        Composite(sheet, PieceRenderer::Render(AllPieces(vehicles[i]), vehicles[i].palette, view),
                  left, top);
        DrawLabel(sheet, vehicles[i].key, left + CELL_WIDTH / 2,
                  top + CELL_HEIGHT - LABEL_HEIGHT + 6);
    }
    return sheet;
}

}  // namespace tankyard
