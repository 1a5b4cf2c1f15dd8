#pragma once

#include <string_view>

namespace tankyard {

// The numeric values are saved (OPEN_VEHICLES) and must never change.
enum class VehicleType {
    T34 = 0,
    TIGER = 1,
    SHERMAN = 2,
    STUG3 = 3,
    COMING_SOON = 4,
};

// The enumerator's own name ("T34", "TIGER", ...), which the save keys and the icon paths use.
constexpr std::string_view VehicleTypeName(VehicleType type) {
    switch (type) {
        case VehicleType::T34:
            return "T34";
        case VehicleType::TIGER:
            return "TIGER";
        case VehicleType::SHERMAN:
            return "SHERMAN";
        case VehicleType::STUG3:
            return "STUG3";
        case VehicleType::COMING_SOON:
            return "COMING_SOON";
    }
    return "";
}

}  // namespace tankyard
