/*
 * Assembles the effect objects in code and hands them out as templates made from the build
 * functions. The two text containers share a root that is switched off and carries the clip, a
 * timer of the same length and a content child; each then adds its own graphics to that child. The
 * cash burst has a similar shape but is left switched on and destroys itself. In all of them
 * RiseAndFade reads the root's clip, moves the content and fades the registered graphics.
 */
#include "effects/EffectsBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "effects/AnimationPlayOnEnable.h"
#include "effects/DestroyAfterAnimation.h"
#include "effects/DisableAfterSeconds.h"
#include "effects/EffectsPaths.h"
#include "effects/IconTextAnimationContainer.h"
#include "effects/RiseAndFade.h"
#include "effects/TextAnimationContainer.h"
#include "engine/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tankyard {

namespace {

using engine::GameObject;

// The colour the screens give cash.
constexpr engine::Color CASH_COLOR{0.98f, 0.74f, 0.28f, 1.0f};
constexpr float TEXT_FONT_SIZE = 32;
constexpr glm::vec2 TEXT_SIZE{260, 48};
constexpr glm::vec2 ICON_SIZE{44, 44};
constexpr glm::vec2 BURST_SIZE{180, 120};
// Where the cash signs of a burst sit around its centre.
constexpr std::array<glm::vec2, 5> BURST_SIGNS = {
        {{-60, -10}, {-30, 20}, {0, 36}, {30, 20}, {60, -10}}};

// When both anchors are the same point, `size` is the widget's own size; when they lie apart, it
// is added to the span between them, so a negative size leaves a margin.
engine::RectTransform& AddRect(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               glm::vec2 position, glm::vec2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::RectTransform& Stretch(GameObject& object) {
    return AddRect(object, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Text& CashText(GameObject& object, std::string text, float fontSize,
                       engine::Alignment alignment) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(CASH_COLOR);
    // The text floats over controls, so it must not take the clicks meant for them.
    label.SetRaycastTarget(false);
    return label;
}

engine::Animation& AddClip(GameObject& object, double seconds) {
    auto& animation = object.AddComponent<engine::Animation>();
    animation.SetClipLength(seconds);
    // An Animation plays on enable by default; with that off, the clip waits for an explicit
    // start, which TextAnimationContainer::Play gives the containers.
    animation.SetPlayAutomatically(false);
    return animation;
}

// What both kinds of container share: the root pinned to its parent's centre, switched off,
// with the clip, its timer and the rising content.
struct ContainerPieces {
    // Owns everything the references below point at. Moving the pointer out leaves the objects
    // where they are, so the references stay valid as long as the root lives.
    std::unique_ptr<GameObject> root;
    engine::Animation& animation;
    RiseAndFade& rise;
    GameObject& content;
};

ContainerPieces BuildContainerRoot(std::string_view name) {
    auto root = std::make_unique<GameObject>(std::string(name));
    AddRect(*root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, TEXT_SIZE);
    engine::Animation& animation = AddClip(*root, EffectsBuilder::TEXT_SECONDS);
    // The timer runs as long as the clip, so the object switches off, and so becomes free, as the
    // text finishes fading.
    root->AddComponent<DisableAfterSeconds>(static_cast<float>(EffectsBuilder::TEXT_SECONDS));
    auto& rise = root->AddComponent<RiseAndFade>();
    rise.SetAnimation(&animation);
    GameObject& content = root->CreateChild("Content");
    // RiseAndFade overwrites the anchored position of its content every frame. Giving it the root
    // would undo the position that EffectPlacement sets there, so a child rises instead.
    rise.SetContent(&Stretch(content));
    // Off means free to TextAnimationContainer::AnimationIsFinished, and the timer starts only
    // when Play switches the object on.
    root->SetActive(false);
    return {std::move(root), animation, rise, content};
}

std::unique_ptr<GameObject> BuildTextContainer() {
    ContainerPieces parts = BuildContainerRoot(EffectsPaths::TEXT_ANIMATION_NAME);
    GameObject& textObject = parts.content.CreateChild("Text");
    Stretch(textObject);
    engine::Text& text = CashText(textObject, "", TEXT_FONT_SIZE, engine::Alignment::MiddleCenter);
    // The alpha to fade from is read in this call, so the colour must be set before it, as
    // CashText does.
    parts.rise.AddFadingGraphic(&text);
    auto& container = parts.root->AddComponent<TextAnimationContainer>();
    container.SetTextWidget(&text);
    container.SetAnimation(&parts.animation);
    // The pointer is a member of a local, not a local itself, so it would not be moved without
    // std::move.
    return std::move(parts.root);
}

std::unique_ptr<GameObject> BuildIconTextContainer() {
    ContainerPieces parts = BuildContainerRoot(EffectsPaths::ICON_TEXT_ANIMATION_NAME);
    GameObject& iconObject = parts.content.CreateChild("Icon");
    // Anchored to the middle of the left edge; with a centred pivot, the shift of 22, half the
    // icon's width, keeps the icon just inside that edge.
    AddRect(iconObject, {0, 0.5f}, {0, 0.5f}, {ICON_SIZE.x / 2, 0}, ICON_SIZE);
    auto& icon = iconObject.AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);
    parts.rise.AddFadingGraphic(&icon);
    GameObject& textObject = parts.content.CreateChild("Text");
    // Leaves room for the icon: of the 260 wide content the text keeps 260 - 44 - 8 = 208, centred
    // 26 to the right. It spans 52 to 260, 8 clear of the icon, which ends at 44.
    AddRect(textObject, {0, 0}, {1, 1}, {ICON_SIZE.x / 2 + 4, 0}, {-ICON_SIZE.x - 8, 0});
    engine::Text& text = CashText(textObject, "", TEXT_FONT_SIZE, engine::Alignment::MiddleCenter);
    parts.rise.AddFadingGraphic(&text);
    auto& container = parts.root->AddComponent<IconTextAnimationContainer>();
    container.SetTextWidget(&text);
    container.SetAnimation(&parts.animation);
    container.SetIconWidget(&icon);
    return std::move(parts.root);
}

std::unique_ptr<GameObject> BuildCashBurst() {
    auto root = std::make_unique<GameObject>(std::string(EffectsPaths::CASH_BURST_NAME));
    AddRect(*root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, BURST_SIZE);
    engine::Animation& animation = AddClip(*root, EffectsBuilder::BURST_SECONDS);
    root->AddComponent<AnimationPlayOnEnable>().SetAnimation(&animation);
    // Takes the clip from the Animation on the same object, so it belongs on the root beside it.
    root->AddComponent<DestroyAfterAnimation>();
    auto& rise = root->AddComponent<RiseAndFade>();
    rise.SetAnimation(&animation);
    GameObject& content = root->CreateChild("Content");
    rise.SetContent(&Stretch(content));
    for (const glm::vec2 place : BURST_SIGNS) {
        GameObject& sign = content.CreateChild("Sign");
        // The outer signs reach 80 to either side of the centre and the top one 56 above it, which
        // stays within the 180 by 120 of BURST_SIZE.
        AddRect(sign, {0.5f, 0.5f}, {0.5f, 0.5f}, place, {40, 40});
        rise.AddFadingGraphic(&CashText(sign, "$", 34, engine::Alignment::MiddleCenter));
    }
    return root;
}

}  // namespace

engine::ObjectTemplate EffectsBuilder::TextAnimationTemplate() {
    return engine::ObjectTemplate(BuildTextContainer);
}

engine::ObjectTemplate EffectsBuilder::IconTextAnimationTemplate() {
    return engine::ObjectTemplate(BuildIconTextContainer);
}

engine::ObjectTemplate EffectsBuilder::CashBurstTemplate() {
    return engine::ObjectTemplate(BuildCashBurst);
}

// Call this before the components that use the pool awake: EmitBuildItemEffect looks for it once,
// in Awake, and emits nothing if it was not there.
AnimationPool& EffectsBuilder::Build(engine::Scene& scene) {
    GameObject& root = scene.CreateRoot(std::string(EffectsPaths::ROOT));
    Stretch(root);
    root.AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    GameObject& poolObject = root.CreateChild("Pool");
    Stretch(poolObject);
    auto& pool = poolObject.AddComponent<AnimationPool>();
    pool.SetTextAnimationTemplate(TextAnimationTemplate());
    pool.SetIconTextAnimationTemplate(IconTextAnimationTemplate());
    return pool;
}

SimpleEmitObject& EffectsBuilder::AddCashEmitter(GameObject& widget) {
    // Nothing shows until EmitInstance is called; each call then makes a new burst as a child of
    // this widget, so bursts can overlap.
    auto& emitter = widget.AddComponent<SimpleEmitObject>();
    emitter.SetInstanceTemplate(CashBurstTemplate());
    return emitter;
}

}  // namespace tankyard
