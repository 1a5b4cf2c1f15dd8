#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/CrystalStore.h"

namespace tankyard {

// A test double of the store: it remembers every pack asked for and answers nothing by itself;
// the test answers with Answer, as often and with whatever ids and outcomes it needs, the same
// id twice included.
class ScriptedCrystalStore final : public CrystalStore {
public:
    static constexpr std::string_view DISCLOSURE = "Scripted store for tests.";

    [[nodiscard]] std::string_view Disclosure() const override { return DISCLOSURE; }
    void Purchase(std::string_view packId) override { requests_.emplace_back(packId); }

    // The pack ids asked for, in order.
    [[nodiscard]] const std::vector<std::string>& Requests() const { return requests_; }
    void Answer(const CrystalTransaction& transaction) { Completed.Raise(transaction); }

private:
    std::vector<std::string> requests_;
};

}  // namespace tankyard
