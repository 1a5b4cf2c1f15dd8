#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/Decimal.h"

namespace tankyard {

class MoneyController;
class ProgressController;
class UIBuildShop;
class UIController;
class UIUpgradeShop;
class VehicleModelsManager;

// The prestige window: it trades every built stage, the cash and the offline upgrades for a
// permanent production multiplier, 0.03 more per finished part of any vehicle, up to
// MAX_PRESTIGE. The apply button works out the gain again when it is tapped, so a part finished
// or lost while the window was open never applies a stale multiplier, and a tap that would gain
// nothing resets nothing.
class UIPrestige final : public engine::Component {
public:
    static constexpr int MAX_PRESTIGE = 9;

    // The widgets are set by BuildPrestige before the window starts and must live as long as it.
    void SetApplyPrestigeButton(engine::Button* button) { applyPrestigeButton_ = button; }
    void SetOpenPrestigeWindowButtonText(engine::Text* text) { openButtonText_ = text; }
    void SetPrestigeTimesText(engine::Text* text) { prestigeTimesText_ = text; }
    void SetPrestigeMessageText(engine::Text* text) { prestigeMessageText_ = text; }
    void SetNextPrestigeText(engine::Text* text) { nextPrestigeText_ = text; }
    void SetCurrentPrestigeText(engine::Text* text) { currentPrestigeText_ = text; }
    void SetPrestigeRoot(engine::GameObject* root) { prestigeRoot_ = root; }
    // Not looked up: the scene has to hand it over.
    void SetUpgradeShop(UIUpgradeShop* shop) { uiUpgradeShop_ = shop; }

    // Raised after every prestige, once the shops show the reset; the vehicle selection listens,
    // so that a vehicle closed by the prestige gives way to the Tiger.
    engine::Event<> Prestiged;

    void OpenPrestigeWindow();
    void ClosePrestigeWindow();
    // 0.03 for every finished part of every vehicle, at scale 2.
    [[nodiscard]] Decimal CalculateAddedPrestige() const;
    // The multiplier a prestige would set now: the current one plus the added one, at most
    // MAX_PRESTIGE.
    [[nodiscard]] Decimal CalculateNextPrestige() const;
    // Whether the multiplier has reached MAX_PRESTIGE, so that no prestige can raise it.
    [[nodiscard]] bool IsAtMaximum() const;
    // The multiplier the window shows as the next one, as of its last refresh.
    [[nodiscard]] const Decimal& NextPrestige() const { return nextPrestige_; }
    void UpdatePrestige();
    // The prestige, when it gains something at the moment of the tap; otherwise nothing.
    void OnButtonClick();

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] bool CanPrestige() const;
    void ResetForPrestige(const Decimal& multiplier);
    void RefreshScreens();

    engine::ObjectRef<engine::Button> applyPrestigeButton_;
    engine::ObjectRef<engine::Text> openButtonText_;
    engine::ObjectRef<engine::Text> prestigeTimesText_;
    engine::ObjectRef<engine::Text> prestigeMessageText_;
    engine::ObjectRef<engine::Text> nextPrestigeText_;
    engine::ObjectRef<engine::Text> currentPrestigeText_;
    engine::ObjectRef<engine::GameObject> prestigeRoot_;
    engine::ObjectRef<UIBuildShop> uiBuildShop_;
    engine::ObjectRef<UIController> uiController_;
    engine::ObjectRef<UIUpgradeShop> uiUpgradeShop_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<ProgressController> progressController_;
    engine::ObjectRef<VehicleModelsManager> vehicleModelsManager_;
    Decimal nextPrestige_ = 1;
    // Whether Start found every reference; a release build keeps the window inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
