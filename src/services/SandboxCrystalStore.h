#pragma once

#include <cstdint>
#include <string_view>

#include "services/CrystalStore.h"

namespace tankyard {

// The desktop's store: every purchase succeeds at once and costs nothing, each with a fresh
// transaction id. It exists so that the crystal shop can be played without any payment service,
// and it says so.
class SandboxCrystalStore final : public CrystalStore {
public:
    static constexpr std::string_view DISCLOSURE =
            "Sandbox store: packs are granted at once and free. No money is involved.";

    [[nodiscard]] std::string_view Disclosure() const override { return DISCLOSURE; }
    void Purchase(std::string_view packId) override;

private:
    std::uint64_t lastTransaction_ = 0;
};

}  // namespace tankyard
