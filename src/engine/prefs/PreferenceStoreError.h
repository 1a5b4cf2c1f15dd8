#pragma once

#include <stdexcept>
#include <string>

namespace tankyard::engine {

// Raised by a preference store that cannot open or write its storage. The reason tells the
// caller what it can do about it: a damaged store is worth keeping as a backup before starting a
// new one, a store in use belongs to another running game, and unavailable storage (a missing
// directory, a full disk) is neither. The cause says what made storage unavailable, as far as it
// is known, in terms a player can act on.
class PreferenceStoreError : public std::runtime_error {
public:
    enum class Reason { Damaged, InUse, Unavailable };
    enum class Cause { Other, DiskFull, ReadOnly };

    PreferenceStoreError(Reason reason, const std::string& message, Cause cause = Cause::Other)
        : std::runtime_error(message), reason_(reason), cause_(cause) {}

    [[nodiscard]] Reason GetReason() const { return reason_; }
    [[nodiscard]] Cause GetCause() const { return cause_; }

private:
    Reason reason_;
    Cause cause_;
};

}  // namespace tankyard::engine
