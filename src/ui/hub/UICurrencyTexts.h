#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"

namespace tankyard {

class CrystalsController;
class MoneyController;

// Shows the balance texts of the two currencies in the hub, from the moment it starts until it
// is destroyed.
class UICurrencyTexts final : public engine::Component {
public:
    // Set by BuildHub before the hub starts.
    void SetCashText(engine::Text* text) { cashText_ = text; }
    void SetCrystalsText(engine::Text* text) { crystalsText_ = text; }

protected:
    // Finds the two currencies' controllers in the loaded scenes and follows their texts.
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void ShowCash(const std::string& text);
    void ShowCrystals(const std::string& text);

    engine::ObjectRef<engine::Text> cashText_;
    engine::ObjectRef<engine::Text> crystalsText_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<CrystalsController> crystalsController_;
};

}  // namespace tankyard
