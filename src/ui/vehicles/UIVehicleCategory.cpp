/*
 * Fills one category's list with entries made from a template and passes their taps on as a single
 * event. Start goes through the design data and hands each matching vehicle to AddEntry, which
 * makes, names, fills and binds the entry. The category remembers whether taps are allowed, so
 * entries made at different times behave alike.
 */
#include "ui/vehicles/UIVehicleCategory.h"

#include <string>

#include "design/GameDesign.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void UIVehicleCategory::Start() {
    if (!IsWiredUp()) {
        return;
    }
    for (const VehicleGameDesign* vehicle : GameDesign::VEHICLES()) {
        if (vehicle->Category() == category_) {
            AddEntry(*vehicle);
        }
    }
}

bool UIVehicleCategory::IsWiredUp() const {
    using engine::IsWired;
    // IsWired tests a pointer, so an empty template is handed over as null to be reported like a
    // missing reference.
    return IsWired(*this, vehicleButtonTemplate_.IsEmpty() ? nullptr : &vehicleButtonTemplate_,
                   "the entry template: build the window with VehicleSelectBuilder") &&
           IsWired(*this, buttonsRoot_.Get(),
                   "the entries' parent: build the window with VehicleSelectBuilder");
}

std::vector<UICombinedVehicleButton*> UIVehicleCategory::Entries() const {
    std::vector<UICombinedVehicleButton*> entries;
    for (const auto& entry : entries_) {
        // The list holds references that do not own the entries; those that no longer resolve are
        // left out.
        if (UICombinedVehicleButton* alive = entry.Get()) {
            entries.push_back(alive);
        }
    }
    return entries;
}

UICombinedVehicleButton* UIVehicleCategory::AddEntry(const VehicleGameDesign& vehicle) {
    if (!IsWiredUp()) {
        return nullptr;
    }
    auto* entry = GetWorld().Instantiate<UICombinedVehicleButton>(vehicleButtonTemplate_,
                                                                  buttonsRoot_.Get());
    if (!engine::IsWired(*this, entry, "a UICombinedVehicleButton on the entry template's root")) {
        return nullptr;
    }
    entry->GetGameObject().SetName(std::string(VehicleTypeName(vehicle.VehicleType())));
    entry->SetVehicle(vehicle);
    // An entry made while a switch of vehicles is under way starts out locked like the others.
    entry->SetInteractable(interactable_);
    Listen(entry->OnClick, &UIVehicleCategory::OnEntryClick);
    entries_.emplace_back(entry);
    return entry;
}

void UIVehicleCategory::SetInteractable(bool interactable) {
    // Stored even when there are no entries yet, for AddEntry to apply.
    interactable_ = interactable;
    for (UICombinedVehicleButton* entry : Entries()) {
        entry->SetInteractable(interactable);
    }
}

void UIVehicleCategory::OnEntryClick(const VehicleGameDesign& vehicle) {
    OnVehicleSelect.Raise(vehicle);
}

}  // namespace tankyard
