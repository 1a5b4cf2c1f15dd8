/*
 * Runs the stored factory and hands its object to the caller, turning a missing factory or a null
 * result into std::logic_error.
 */
#include "engine/ObjectTemplate.h"

#include <stdexcept>

namespace tankyard::engine {

std::unique_ptr<GameObject> ObjectTemplate::Build() const {
    if (!factory_) {
        throw std::logic_error("Instantiate of an empty template");
    }
    std::unique_ptr<GameObject> root = factory_();
    if (root == nullptr) {
        throw std::logic_error("A template built no object");
    }
    return root;
}

}  // namespace tankyard::engine
