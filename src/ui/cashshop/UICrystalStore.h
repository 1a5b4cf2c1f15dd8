#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Subscription.h"
#include "engine/ui/Text.h"
#include "services/CrystalStore.h"
#include "services/SandboxCrystalStore.h"
#include "ui/cashshop/CrystalPack.h"

namespace tankyard {

class CrystalsController;

// The crystal shop window: crystal packs bought through a CrystalStore, and the cash offers
// (UIBuyCash) that spend crystals. It grants a pack's crystals when the store reports the
// purchase, each transaction id once, and nothing for a cancelled or failed one. Until another
// store is set it sells through its own sandbox store, which costs nothing.
class UICrystalStore final : public engine::Component {
public:
    // Set by BuildCashShop before the shop starts; the widgets must live as long as it.
    void SetPacks(std::vector<CrystalPack> packs) { packs_ = std::move(packs); }
    void SetWindow(engine::GameObject* window) { window_ = window; }
    void SetDisclosureText(engine::Text* text) { disclosureText_ = text; }

    // The store to sell through from now on; it must outlive the shop. Answers of the previous
    // store are no longer heard.
    void SetStore(CrystalStore& store);
    [[nodiscard]] const std::vector<CrystalPack>& Packs() const { return packs_; }

    void OpenWindow();
    void CloseWindow();
    // Asks the store for the pack; the crystals come with the store's answer.
    void Buy(std::string_view packId);

protected:
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void OnPurchaseCompleted(const CrystalTransaction& transaction);
    [[nodiscard]] const CrystalPack* FindPack(std::string_view packId) const;
    void Grant(const CrystalTransaction& transaction);

    std::vector<CrystalPack> packs_;
    engine::ObjectRef<engine::GameObject> window_;
    engine::ObjectRef<engine::Text> disclosureText_;
    engine::ObjectRef<CrystalsController> crystalsController_;
    SandboxCrystalStore sandbox_;
    CrystalStore* store_ = &sandbox_;
    engine::Subscription completed_;
    std::set<std::string> grantedTransactions_;
    bool wired_ = false;
};

}  // namespace tankyard
