/*
 * Turns the scene's save problem into a banner: Start finds the SaveData and subscribes, and from
 * then on Show puts each reported problem into words and switches the banner.
 */
#include "ui/savestatus/UISaveStatus.h"

#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

std::string UISaveStatus::MessageFor(SaveData::Problem problem) {
    switch (problem) {
        case SaveData::Problem::None:
            return {};
        case SaveData::Problem::DiskFull:
            return "Progress can't be saved: the disk is full";
        case SaveData::Problem::ReadOnly:
            return "Progress can't be saved: the save file is read-only";
        case SaveData::Problem::Other:
            // Shares the general sentence after the switch, which also answers a value outside the
            // enum.
            break;
    }
    return "Progress can't be saved: the save file can't be written";
}

void UISaveStatus::Start() {
    auto* save = GetWorld().FindObjectOfType<SaveData>(engine::IncludeInactive::Yes);
    if (!engine::IsWired(*this, save,
                         "SaveData: build the game manager with BuildGameManager before the "
                         "save status")) {
        return;
    }
    // The event reports later changes only, so the last known problem is shown once by hand; a
    // save that failed before Start would otherwise stay unseen.
    Listen(save->SaveProblemChanged, &UISaveStatus::Show);
    Show(save->LastSaveProblem());
}

void UISaveStatus::Show(SaveData::Problem problem) {
    message_->SetText(MessageFor(problem));
    banner_->SetActive(problem != SaveData::Problem::None);
}

}  // namespace tankyard
