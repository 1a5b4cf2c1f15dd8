#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "effects/IconTextAnimationContainer.h"
#include "effects/TextAnimationContainer.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Image.h"

namespace tankyard {

// The floating texts of a scene, with or without an icon, drawn from two pools of containers
// made from two templates. A request takes the first free container of its kind and only makes
// a new one, as a child of the pool, when every one is busy; so the pools grow to the most texts
// ever shown at once and no further, however long the game runs.
//
// That holds only for templates that free their containers by themselves: the pool checks, when
// it awakes, that each template's root has its container and a DisableAfterSeconds. A template
// without one is a programming error (see engine::IsWired) and the pool then shows nothing.
class AnimationPool final : public engine::Component {
public:
    // Set by the pool's builder before the pool awakes.
    void SetTextAnimationTemplate(engine::ObjectTemplate text) { textTemplate_ = std::move(text); }
    void SetIconTextAnimationTemplate(engine::ObjectTemplate iconText) {
        iconTextTemplate_ = std::move(iconText);
    }

    // Shows `text` floating off from the world position.
    void PlayTextAnimation(std::string text, glm::vec3 position);
    // The same with the picture of `icon` beside the text.
    void PlayIconTextAnimation(std::string text, const engine::Image& icon, glm::vec3 position);

    // How many containers of each kind the pool has made.
    [[nodiscard]] std::size_t TextAnimationCount() const { return textAnimations_.size(); }
    [[nodiscard]] std::size_t IconTextAnimationCount() const { return iconTextAnimations_.size(); }

protected:
    void Awake() override;

private:
    template <typename Container>
    [[nodiscard]] bool FreesItself(const engine::ObjectTemplate& containerTemplate,
                                   std::string_view what) const;
    // The first free container of the list, or a new one made from the template.
    template <typename Container>
    Container* FreeContainer(std::vector<engine::ObjectRef<Container>>& containers,
                             const engine::ObjectTemplate& containerTemplate);
    void Show(TextAnimationContainer& container, std::string text, glm::vec3 position);

    engine::ObjectTemplate textTemplate_;
    engine::ObjectTemplate iconTextTemplate_;
    std::vector<engine::ObjectRef<TextAnimationContainer>> textAnimations_;
    std::vector<engine::ObjectRef<IconTextAnimationContainer>> iconTextAnimations_;
    // Whether Awake found both templates sound; a release build shows nothing otherwise.
    bool wired_ = false;
};

}  // namespace tankyard
