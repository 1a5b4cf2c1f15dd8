/*
 * Passes each question about save keys straight to the catalogue it holds and returns the answer
 * unchanged, so no rule is kept here.
 */
#include "app/game/CatalogueSaveKeyRules.h"

namespace tankyard {

std::vector<std::string> CatalogueSaveKeyRules::GameKeys() const {
    return catalogue.GameKeys();
}

bool CatalogueSaveKeyRules::IsGameKey(std::string_view key) const {
    return catalogue.IsGameKey(key);
}

std::optional<std::string> CatalogueSaveKeyRules::ReadBackProblem(std::string_view key,
                                                                  std::string_view value) const {
    return catalogue.ReadBackProblem(key, value);
}

}  // namespace tankyard
