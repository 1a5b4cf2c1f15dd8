#pragma once

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace tankyard::engine {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it; in a group, turning one on turns the others off (their
// onValueChanged is raised before this one's), and unless the group allows it the last one on
// cannot be turned off. onValueChanged is raised with the new state whenever it changes, by a
// click or in code. The checkmark graphic, if set, is
// enabled exactly while the toggle is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Changes the state (and the group's) without raising onValueChanged on this toggle.
    void SetIsOnWithoutNotify(bool on);

    [[nodiscard]] ToggleGroup* Group() const { return group_.Get(); }
    // Joins a group (nullptr leaves it); a toggle that is on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    [[nodiscard]] Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    enum class Notify { Yes, No };

    void Set(bool on, Notify notify);
    void ShowState();

    bool isOn_ = false;
    ObjectRef<ToggleGroup> group_;
    ObjectRef<Graphic> checkmark_;
};

}  // namespace tankyard::engine
