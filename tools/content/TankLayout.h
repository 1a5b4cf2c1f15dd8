#pragma once

#include <vector>

namespace tankyard {

// The running gear and hull envelope that the parts of one vehicle are fitted to. The vehicle
// stands on y = 0, faces +z and is centred on x = 0; lengths are metres.
struct TankLayout {
    float length = 6.0f;
    float width = 3.2f;
    float trackWidth = 0.6f;
    float bellyY = 0.45f;
    float fenderY = 1.0f;
    float deckY = 1.8f;
    float wheelRadius = 0.4f;
    float wheelWidth = 0.2f;
    std::vector<float> wheelZ;
    // Alternate wheels sit in an inner and an outer row, overlapping.
    bool interleaved = false;
    float sprocketZ = 2.8f;
    float sprocketY = 0.7f;
    float idlerZ = -2.8f;
    float idlerY = 0.7f;
    float sprocketRadius = 0.35f;
    std::vector<float> returnRollerZ;
    float returnRollerRadius = 0.12f;
    float trackThickness = 0.07f;

    float TrackCentreX() const { return width * 0.5f - trackWidth * 0.5f; }
    float InnerX() const { return width * 0.5f - trackWidth; }
    float FrontZ() const { return length * 0.5f; }
    float RearZ() const { return -length * 0.5f; }
    float WheelY() const { return wheelRadius + trackThickness; }
    // Return rollers carry the top run of the track just below the fenders.
    float ReturnRollerY() const { return fenderY - 0.04f - trackThickness - returnRollerRadius; }
};

}  // namespace tankyard
