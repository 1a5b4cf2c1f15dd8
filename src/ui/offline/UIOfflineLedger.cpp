/*
 * Fills the offline window's breakdown and switches it between summary and rows. AddRow registers
 * the widgets under a name, and Show later matches those names against the lines OfflineLedgerText
 * makes from a ledger.
 */
#include "ui/offline/UIOfflineLedger.h"

#include <algorithm>

#include "engine/Wiring.h"
#include "ui/offline/OfflineLedgerText.h"

namespace tankyard {

void UIOfflineLedger::AddRow(std::string_view name, engine::GameObject* row, engine::Text* caption,
                             engine::Text* value) {
    rows_.push_back({std::string(name), row, caption, value});
}

void UIOfflineLedger::Start() {
    constexpr std::string_view FIX = ": build the window with OfflineBuilder::Build";
    const bool wired =
            engine::IsWired(*this, faces_.Get(), "its faces" + std::string(FIX)) &&
            engine::IsWired(*this, foldButton_.Get(), "its fold button" + std::string(FIX)) &&
            engine::IsWired(*this, foldButtonText_.Get(),
                            "its fold button's text" + std::string(FIX));
    // Only the button depends on this check; Show and SetUnfolded test their references
    // themselves.
    if (wired) {
        Listen(foldButton_->onClick, &UIOfflineLedger::ToggleUnfolded);
    }
}

void UIOfflineLedger::Show(const OfflineLedger& ledger) {
    const std::vector<OfflineLedgerText::Line> lines = OfflineLedgerText::Lines(ledger);
    // Goes by the registered rows, so a line whose name has no row is not displayed.
    for (Row& row : rows_) {
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& candidate) {
            return candidate.row == row.name;
        });
        const bool shown = line != lines.end();
        if (row.row) {
            row.row->SetActive(shown);
        }
        if (shown && row.caption && row.value) {
            row.caption->SetText(line->caption);
            row.value->SetText(line->value);
        }
    }
    SetUnfolded(false);
}

bool UIOfflineLedger::IsUnfolded() const {
    // The faces hold the only copy of the state; without them the ledger counts as folded.
    return faces_ && faces_->State();
}

void UIOfflineLedger::SetUnfolded(bool unfolded) {
    if (faces_) {
        faces_->SetState(unfolded);
    }
    if (foldButtonText_) {
        // The caption names what the next tap does: "Summary" while unfolded, "Details" while
        // folded.
        foldButtonText_->SetText(std::string(unfolded ? FOLD_CAPTION : UNFOLD_CAPTION));
    }
}

}  // namespace tankyard
