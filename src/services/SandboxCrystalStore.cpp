/*
 * Answers a purchase by raising Completed before Purchase returns.
 */
#include "services/SandboxCrystalStore.h"

#include <string>

namespace tankyard {

void SandboxCrystalStore::Purchase(std::string_view packId) {
    // Counted up before the event, so a handler that buys again gets its own id; the first is
    // "sandbox-1".
    ++lastTransaction_;
    Completed.Raise({.transactionId = "sandbox-" + std::to_string(lastTransaction_),
                     .packId = std::string(packId),
                     .outcome = CrystalTransaction::Outcome::Purchased});
}

}  // namespace tankyard
