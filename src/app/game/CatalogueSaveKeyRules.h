#pragma once

#include "app/SaveKeyRules.h"
#include "persistence/SaveKeyCatalogue.h"

namespace tankyard {

// The save code's key catalogue as the rules the save commands check an import against.
class CatalogueSaveKeyRules final : public SaveKeyRules {
public:
    [[nodiscard]] std::vector<std::string> GameKeys() const override;
    [[nodiscard]] bool IsGameKey(std::string_view key) const override;
    [[nodiscard]] std::optional<std::string> ReadBackProblem(std::string_view key,
                                                             std::string_view value) const override;

private:
    SaveKeyCatalogue catalogue;
};

}  // namespace tankyard
