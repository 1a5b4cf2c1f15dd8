/*
 * Flattens the widget trees into a list in drawing order and finds the widget under a point by
 * reading that list backwards. Build starts at each root with the whole screen as clip; Visit adds
 * an object's graphics, then hands its children a clip that is narrowed at scroll viewports.
 * HitTest uses the rectangles and clips stored in the items, so it needs no second walk.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace tankyard::engine {
namespace {

class Walk {
public:
    Walk(std::vector<UiDrawItem>& items, float screenHeight)
        : items_(items), screenHeight_(screenHeight) {}

    void Visit(GameObject& object, const Rect& clip) {
        // Returning here skips the whole subtree, so ActiveSelf is enough for the objects below:
        // their parents have already passed.
        if (!object.ActiveSelf() || object.IsDestroyRequested()) {
            return;
        }
        Rect childClip = clip;
        const RectTransform* widget = object.GetComponent<RectTransform>();
        // Without an enabled RectTransform the object draws nothing, but its children are still
        // visited with the same clip.
        if (widget != nullptr && widget->IsEnabled()) {
            // Has to come before the search below, since a scroll view with no viewport set is its
            // own viewport.
            NoteViewport(object);
            AddGraphics(object, *widget, clip);
            if (std::find(viewports_.begin(), viewports_.end(), &object) != viewports_.end()) {
                // Intersecting keeps outer viewports in force: a clip spanning y 0 to 500 and a
                // viewport from 300 to 700 leave 300 to 500.
                childClip = clip.Intersect(widget->ScreenRect());
            }
        }
        for (std::size_t index = 0; index < object.ChildCount(); ++index) {
            Visit(object.GetChild(index), childClip);
        }
    }

private:
    void NoteViewport(const GameObject& object) {
        const ScrollView* scroll = object.GetComponent<ScrollView>();
        if (scroll == nullptr || !scroll->IsEnabled() || scroll->Viewport() == nullptr) {
            return;
        }
        viewports_.push_back(&scroll->Viewport()->GetGameObject());
    }

    void AddGraphics(GameObject& object, const RectTransform& widget, const Rect& clip) {
        const Selectable* selectable = object.GetComponent<Selectable>();
        const Color tint = selectable != nullptr && selectable->IsEnabled()
                                   ? selectable->CurrentTint()
                                   : Color::White();
        for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
            const auto* graphic = dynamic_cast<const Graphic*>(&object.GetComponentAt(index));
            if (graphic == nullptr || !graphic->IsEnabled() || graphic->IsDestroyRequested()) {
                continue;
            }
            UiDrawItem item;
            item.object = &object;
            item.graphic = graphic;
            item.image = dynamic_cast<const Image*>(graphic);
            item.text = dynamic_cast<const Text*>(graphic);
            item.rect = widget.ScreenRect();
            item.clip = clip;
            item.color = graphic->GetColor() * tint;
            PlaceOnScreen(widget, item);
            items_.push_back(item);
        }
    }

    // The layout keeps each widget's Transform at its pivot (y up from the screen's bottom), so
    // the world position is where the pivot really is once rotations above are applied.
    void PlaceOnScreen(const RectTransform& widget, UiDrawItem& item) const {
        const Transform& transform = widget.GetTransform();
        const glm::vec3 position = transform.Position();
        // On a screen 1080 high, a pivot 1000 above the bottom lies at y 80.
        item.pivot = {position.x, screenHeight_ - position.y};
        const glm::vec3 right = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        // The angle is that of the turned x axis: a quarter turn counter-clockwise takes it to (0,
        // 1), which gives 90.
        item.rotationDegrees = glm::degrees(std::atan2(right.y, right.x));
    }

    std::vector<UiDrawItem>& items_;
    float screenHeight_;
    // Kept for the whole walk, as a viewport may be a separate object reached after its scroll
    // view.
    std::vector<const GameObject*> viewports_;
};

}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(World& world) {
    std::vector<UiDrawItem> items;
    const Rect screen{0.0f, 0.0f, static_cast<float>(world.GetScreen().Width()),
                      static_cast<float>(world.GetScreen().Height())};
    Walk walk(items, screen.height);
    for (const RectTransform* root : UiLayout::Roots(world)) {
        walk.Visit(root->GetGameObject(), screen);
    }
    return items;
}

GameObject* UiDrawList::HitTest(const std::vector<UiDrawItem>& items, glm::vec2 point) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // The clip test passes over a row scrolled out of its viewport, although its rectangle
        // contains the point.
        if (item->graphic->RaycastTarget() && item->rect.Contains(point) &&
            item->clip.Contains(point)) {
            return item->object;
        }
    }
    return nullptr;
}

}  // namespace tankyard::engine
