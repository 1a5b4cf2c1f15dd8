#pragma once

#include <span>
#include <vector>

#include "design/VehicleType.h"
#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

namespace tankyard {

class VehiclePart;

// The root of a vehicle's content: its part components in the order the build shop lists them.
class Vehicle final : public engine::Component {
public:
    // Set in the content; the parts live on the root's descendants.
    explicit Vehicle(std::vector<VehiclePart*> parts) : parts_(std::move(parts)) {}

    [[nodiscard]] std::span<VehiclePart* const> Parts() const { return parts_; }
    // The type of the first part; COMING_SOON for a vehicle without parts.
    [[nodiscard]] tankyard::VehicleType VehicleType() const;

    // Every part back to stage 0 and level 0, each redrawn.
    void ResetProgress();

    // The template this vehicle was built from, when it came from one: whoever is handed a
    // vehicle makes an instance of their own with it.
    [[nodiscard]] const engine::ObjectTemplate& Template() const { return template_; }
    void SetTemplate(engine::ObjectTemplate objectTemplate) {
        template_ = std::move(objectTemplate);
    }

private:
    std::vector<VehiclePart*> parts_;
    engine::ObjectTemplate template_;
};

}  // namespace tankyard
