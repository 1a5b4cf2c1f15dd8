#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace tankyard {

// The player's premium currency. Callers that charge crystals check the count first and open
// their shop window when it is short; nothing here checks, so the count goes negative only if a
// caller skips its check.
//
// Like MoneyController it holds its display text rather than a widget; the hub shows it and
// listens to CrystalsTextChanged.
class CrystalsController final : public engine::Component {
public:
    static constexpr int START_CRYSTALS = 10;

    [[nodiscard]] int Crystals() const { return crystals_; }
    // Stores the count and refreshes the text; the save loader uses it too.
    void SetCrystals(int amount);
    void AddCrystals(int amount);
    void SpendCrystals(int amount);
    // The entry point of crystal packs bought in the store: adds them and reports the purchase.
    void BuyCrystals(int amount);

    void UpdateVisuals();
    [[nodiscard]] const std::string& CrystalsText() const { return crystalsText_; }
    engine::Event<const std::string&> CrystalsTextChanged;

protected:
    void Start() override { UpdateVisuals(); }

private:
    int crystals_ = START_CRYSTALS;
    std::string crystalsText_;
};

}  // namespace tankyard
