/*
 * Shows floating texts from two lists of reusable containers, one per template. Awake checks both
 * templates once and stores the verdict in wired_, which both Play methods consult before anything
 * else. A request then gets a container from FreeContainer, which reuses a finished one or makes
 * another, and Show fills, places and starts it. The lists hold references, so a container
 * destroyed elsewhere is noticed at the next request of its kind.
 */
#include "effects/AnimationPool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "effects/DisableAfterSeconds.h"
#include "effects/EffectPlacement.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void AnimationPool::Awake() {
    // The && stops at the first template that fails, so the icon text template is only examined
    // once the text template has passed. One failure turns off both kinds of text.
    wired_ = FreesItself<TextAnimationContainer>(
                     textTemplate_,
                     "a text template whose root has a TextAnimationContainer and a "
                     "DisableAfterSeconds: build it with EffectsBuilder::TextAnimationTemplate") &&
             FreesItself<IconTextAnimationContainer>(
                     iconTextTemplate_,
                     "an icon text template whose root has an IconTextAnimationContainer and a "
                     "DisableAfterSeconds: build it with "
                     "EffectsBuilder::IconTextAnimationTemplate");
}

// A template is looked at through one tree built from it and thrown away again: it never joins
// the world, so none of its components awakes.
template <typename Container>
bool AnimationPool::FreesItself(const engine::ObjectTemplate& containerTemplate,
                                std::string_view what) const {
    if (containerTemplate.IsEmpty()) {
        return engine::IsWired(*this, nullptr, what);
    }
    const std::unique_ptr<engine::GameObject> probe = containerTemplate.Build();
    const auto* disable = probe->GetComponent<DisableAfterSeconds>();
    // The delay must be finite: with an infinite or NaN one the container could not be counted on
    // to free itself, and the pool would keep growing.
    const bool sound = probe->GetComponent<Container>() != nullptr && disable != nullptr &&
                       std::isfinite(disable->Seconds());
    return engine::IsWired(*this, sound ? disable : nullptr, what);
}

void AnimationPool::PlayTextAnimation(std::string text, glm::vec3 position) {
    if (!wired_) {
        return;
    }
    if (TextAnimationContainer* container = FreeContainer(textAnimations_, textTemplate_)) {
        Show(*container, std::move(text), position);
    }
}

void AnimationPool::PlayIconTextAnimation(std::string text, const engine::Image& icon,
                                          glm::vec3 position) {
    if (!wired_) {
        return;
    }
    if (IconTextAnimationContainer* container =
                FreeContainer(iconTextAnimations_, iconTextTemplate_)) {
        // The icon is set before Show starts the animation, so a reused container does not play
        // with the picture of its previous use.
        container->SetIcon(icon);
        Show(*container, std::move(text), position);
    }
}

// A container someone else destroyed is dropped from the list rather than counted as busy.
template <typename Container>
Container* AnimationPool::FreeContainer(std::vector<engine::ObjectRef<Container>>& containers,
                                        const engine::ObjectTemplate& containerTemplate) {
    // Dead references must go first, because the search below dereferences each one that is left.
    std::erase_if(containers, [](const engine::ObjectRef<Container>& container) {
        return !container.IsAlive();
    });
    const auto free = std::find_if(containers.begin(), containers.end(), [](const auto& container) {
        return container->AnimationIsFinished();
    });
    if (free != containers.end()) {
        return free->Get();
    }
    auto* made = GetWorld().Instantiate<Container>(containerTemplate, &GetGameObject());
    // The new container joins the list at once, so later requests can reuse it when it has
    // finished.
    containers.emplace_back(made);
    return made;
}

void AnimationPool::Show(TextAnimationContainer& container, std::string text, glm::vec3 position) {
    // Text and position are set before Play, so the animation starts with this request's content
    // in its place.
    container.SetText(std::move(text));
    EffectPlacement::MoveToWorldPosition(container.GetGameObject(), position);
    container.Play();
}

}  // namespace tankyard
