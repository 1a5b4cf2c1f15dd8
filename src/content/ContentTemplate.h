#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

namespace tankyard {

// Sits on the root object of a downloaded template (which lives in no world) and keeps the
// recipe that root was built from, so that whoever receives a component of the template can
// make an instance of it:
//
//   void OnVehicleDownloaded(Vehicle& vehicleTemplate) {
//       world.Instantiate(*ContentTemplate::Of(vehicleTemplate));
//   }
//
// Instances are built from the recipe and do not carry this component.
class ContentTemplate final : public engine::Component {
public:
    explicit ContentTemplate(engine::ObjectTemplate objectTemplate)
        : objectTemplate_(std::move(objectTemplate)) {}

    const engine::ObjectTemplate& Template() const { return objectTemplate_; }

    // The recipe of the template that the component belongs to; nullptr for a component of
    // anything else.
    static const engine::ObjectTemplate* Of(const engine::Component& component) {
        const auto* source = component.GetComponent<ContentTemplate>();
        return source != nullptr ? &source->Template() : nullptr;
    }

private:
    engine::ObjectTemplate objectTemplate_;
};

}  // namespace tankyard
