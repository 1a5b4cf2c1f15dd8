#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace tankyard {

// How one purchase of a crystal pack ended, as the store reports it. A store may report the same
// transaction more than once (a checkout that repeats its answer, a purchase delivered again
// after a restart): whoever grants the crystals grants each transaction id once.
struct CrystalTransaction {
    enum class Outcome {
        Purchased,
        // The player backed out; nothing is owed.
        Cancelled,
        // The store could not complete it; nothing is owed.
        Failed,
    };

    std::string transactionId;
    std::string packId;
    Outcome outcome = Outcome::Failed;
};

// The checkout that crystal packs are bought through. The game names the pack by its id; the
// store answers through Completed, during the Purchase call or later, always on the game's thread.
class CrystalStore {
public:
    virtual ~CrystalStore() = default;

    // Shown beside the packs, so that the player knows what a purchase involves.
    [[nodiscard]] virtual std::string_view Disclosure() const = 0;
    virtual void Purchase(std::string_view packId) = 0;

    engine::Event<const CrystalTransaction&> Completed;
};

}  // namespace tankyard
