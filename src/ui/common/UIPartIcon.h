#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "design/VehicleType.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ResourceRequest.h"
#include "engine/ui/Image.h"

namespace tankyard {

// Shows a part's icon from the built-in resources on an image of a shop row. The icon loads
// asynchronously: the image keeps what its template shows until the load completes, and keeps
// it for good when there is no icon, which is logged, since every part ships with one.
class UIPartIcon final : public engine::Component {
public:
    // "PARTS_ICONS/TIGER/03 - Engine": the type's name, the id as at least two digits, the name.
    [[nodiscard]] static std::string IconPath(VehicleType type, int32_t id,
                                              const std::string& name);

    // Set by the row's builder.
    void SetImage(engine::Image* image) { image_ = image; }

    // Starts loading the icon of this part; a load still running for an earlier part is dropped.
    void Load(VehicleType type, int32_t id, const std::string& name);

protected:
    void Update() override;

private:
    engine::ObjectRef<engine::Image> image_;
    std::shared_ptr<const engine::ResourceRequest> request_;
    // "TIGER Engine", for the log line of a missing icon.
    std::string partTitle_;
};

}  // namespace tankyard
