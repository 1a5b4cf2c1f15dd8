#pragma once

#include "desktop/UiFonts.h"
#include "engine/ui/UiDrawItem.h"

#include <glm/vec4.hpp>

namespace tankyard {

// How the desktop dresses each widget in the palette's colours. Buttons, progress bars and
// toggles always take the theme's look, whatever colours the scene gave them; a plain image or a
// text keeps a colour the scene chose and takes the theme's where the scene left the default
// white. This keeps every screen in one style while the scenes only say what is where. A plain
// image with a sprite shows its picture in the scene's own colour, since white there means the
// picture as it was made.
class UiTheme {
public:
    enum class Role { Panel, Button, ProgressTrack, ProgressFill, ToggleTrack, Plain, Sprite };

    struct ImageLook {
        Role role = Role::Plain;
        // Top and bottom of a vertical gradient; equal for a flat fill. A sprite whose picture
        // cannot be shown is drawn as this plain fill instead.
        glm::vec4 top{1.0F};
        glm::vec4 bottom{1.0F};
        // What a sprite's picture is multiplied by.
        glm::vec4 tint{1.0F};
        // Alpha 0 for no border.
        glm::vec4 border{0.0F};
        bool shadow = false;
        float cornerRadius = 0.0F;
        // How far a pressed button sinks, in pixels.
        float sink = 0.0F;
    };

    struct TextLook {
        glm::vec4 color{1.0F};
        UiFonts::Weight weight = UiFonts::Weight::Regular;
        // Whether colour tags in the text apply; on a button the theme's caption colour wins,
        // since any other colour is hard to read on the button's face.
        bool runColors = true;
        // A soft drop shadow keeps a label readable over the sky and the ground.
        bool shadow = true;
    };

    // `pressed` tells whether the pointer is held down on the item.
    static ImageLook LookOfImage(const engine::UiDrawItem& item, bool pressed);
    static TextLook LookOfText(const engine::UiDrawItem& item);
};

}  // namespace tankyard
