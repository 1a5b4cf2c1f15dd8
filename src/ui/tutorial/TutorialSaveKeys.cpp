#include "ui/tutorial/TutorialSaveKeys.h"

#include <cstdint>
#include <string>

#include "persistence/SaveText.h"
#include "ui/tutorial/UITutorial.h"

namespace tankyard {

// Any int reads: a step beyond the tutorial's ends is brought into range when it is applied, so
// an odd saved step neither replays the whole tutorial nor loses the rest of the save.
void TutorialSaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<UITutorial, int32_t>{
            .name = std::string(TUTORIAL_STEP),
            .load = {4},
            .write = 9,
            .read = [](std::string_view text) { return SaveText::ParseInt(text); },
            .apply = [](UITutorial& tutorial,
                        const int32_t& step) { tutorial.SetTutorialStep(step); },
            .build =
                    [](const UITutorial& tutorial) {
                        return SaveText::IntText(tutorial.TutorialStep());
                    },
    });
}

}  // namespace tankyard
