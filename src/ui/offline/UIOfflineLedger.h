#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/OfflineLedger.h"
#include "effects/BinaryObject.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tankyard {

// The breakdown the offline window unfolds: one row per line of OfflineLedgerText, from the
// ledger of the payout the window shows. The window shows its summary folded and the rows
// unfolded; its button switches between the two, and every opening starts folded.
class UIOfflineLedger final : public engine::Component {
public:
    static constexpr std::string_view UNFOLD_CAPTION = "Details";
    static constexpr std::string_view FOLD_CAPTION = "Summary";

    // All set by the window's builder before the ledger starts; the widgets must live as long as
    // the ledger. One row per name of OfflineLedgerText::ROW_NAMES.
    void AddRow(std::string_view name, engine::GameObject* row, engine::Text* caption,
                engine::Text* value);
    // Its true face is the rows, its false face the window's summary.
    void SetFaces(BinaryObject* faces) { faces_ = faces; }
    // Bound to ToggleUnfolded when the ledger starts.
    void SetFoldButton(engine::Button* button) { foldButton_ = button; }
    void SetFoldButtonText(engine::Text* text) { foldButtonText_ = text; }

    // Fills the rows from the ledger, hides the rows it has no line for, and folds.
    void Show(const OfflineLedger& ledger);
    [[nodiscard]] bool IsUnfolded() const;
    void SetUnfolded(bool unfolded);
    void ToggleUnfolded() { SetUnfolded(!IsUnfolded()); }

protected:
    void Start() override;

private:
    struct Row {
        std::string name;
        engine::ObjectRef<engine::GameObject> row;
        engine::ObjectRef<engine::Text> caption;
        engine::ObjectRef<engine::Text> value;
    };

    std::vector<Row> rows_;
    engine::ObjectRef<BinaryObject> faces_;
    engine::ObjectRef<engine::Button> foldButton_;
    engine::ObjectRef<engine::Text> foldButtonText_;
};

}  // namespace tankyard
