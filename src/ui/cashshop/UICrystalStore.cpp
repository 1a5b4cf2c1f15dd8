/*
 * Takes a crystal purchase from request to grant. Buy only forwards the pack id to the current
 * store; the crystals wait for the store's Completed event, where OnPurchaseCompleted drops
 * unsuccessful and repeated transactions and hands the rest to Grant. Until Start has found
 * everything wired, opening, closing and buying do nothing.
 */
#include "ui/cashshop/UICrystalStore.h"

#include <algorithm>

#include "economy/CrystalsController.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void UICrystalStore::Start() {
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    wired_ = IsWiredUp();
    if (wired_) {
        // Goes through SetStore even for the store already held, whether the sandbox or one set
        // earlier, to subscribe and to show its disclosure.
        SetStore(*store_);
    }
}

bool UICrystalStore::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, window_.Get(), "the window: build the shop with BuildCashShop") &&
           IsWired(*this, disclosureText_.Get(),
                   "the store's notice: build the shop with BuildCashShop") &&
           IsWired(*this, crystalsController_.Get(),
                   "a CrystalsController: build the game manager with BuildGameManager");
}

void UICrystalStore::SetStore(CrystalStore& store) {
    store_ = &store;
    // Assigning the new subscription replaces the old one, so a single store is heard at a time.
    completed_ = store.Completed.Subscribe(this, &UICrystalStore::OnPurchaseCompleted);
    // The text may not be set yet when a store is chosen early; the call from Start fills it in
    // then.
    if (disclosureText_) {
        disclosureText_->SetText(std::string(store.Disclosure()));
    }
}

void UICrystalStore::OpenWindow() {
    if (wired_) {
        window_->SetActive(true);
    }
}

void UICrystalStore::CloseWindow() {
    if (wired_) {
        window_->SetActive(false);
    }
}

void UICrystalStore::Buy(std::string_view packId) {
    if (wired_) {
        store_->Purchase(packId);
    }
}

const CrystalPack* UICrystalStore::FindPack(std::string_view packId) const {
    const auto pack = std::ranges::find(packs_, packId, &CrystalPack::id);
    // The pointer leads into packs_ and is valid only until SetPacks replaces the list.
    return pack == packs_.end() ? nullptr : &*pack;
}

void UICrystalStore::OnPurchaseCompleted(const CrystalTransaction& transaction) {
    if (!wired_) {
        return;
    }
    using Outcome = CrystalTransaction::Outcome;
    if (transaction.outcome != Outcome::Purchased) {
        GetWorld().GetLog().Info("UICrystalStore :: The purchase of " + transaction.packId +
                                 (transaction.outcome == Outcome::Cancelled ? " was cancelled"
                                                                            : " failed") +
                                 "; nothing granted");
        return;
    }
    if (grantedTransactions_.contains(transaction.transactionId)) {
        GetWorld().GetLog().Warning("UICrystalStore :: The transaction " +
                                    transaction.transactionId +
                                    " was granted already; it grants nothing again");
        return;
    }
    Grant(transaction);
}

void UICrystalStore::Grant(const CrystalTransaction& transaction) {
    const CrystalPack* pack = FindPack(transaction.packId);
    // An unknown pack returns before its transaction id is recorded, so a later report of the same
    // transaction is looked up again instead of being dismissed as already granted.
    if (pack == nullptr) {
        GetWorld().GetLog().Error("UICrystalStore :: The store sold the unknown pack \"" +
                                  transaction.packId + "\" (transaction " +
                                  transaction.transactionId + "); nothing granted");
        return;
    }
    // The id is recorded before the crystals are added, so a repeat arriving during BuyCrystals
    // already counts as granted.
    grantedTransactions_.insert(transaction.transactionId);
    crystalsController_->BuyCrystals(pack->crystals);
}

}  // namespace tankyard
