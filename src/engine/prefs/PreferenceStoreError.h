#pragma once

#include <stdexcept>
#include <string>

namespace tankyard::engine {

// Raised by a preference store that cannot open or write its storage. The reason tells the
// caller what it can do about it: a damaged store is worth keeping as a backup before starting a
// new one, a store in use belongs to another running game, and unavailable storage (a missing
// directory, a full disk) is neither.
class PreferenceStoreError : public std::runtime_error {
public:
    enum class Reason { Damaged, InUse, Unavailable };

    PreferenceStoreError(Reason reason, const std::string& message)
        : std::runtime_error(message), reason_(reason) {}

    [[nodiscard]] Reason GetReason() const { return reason_; }

private:
    Reason reason_;
};

}  // namespace tankyard::engine
