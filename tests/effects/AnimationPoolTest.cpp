/*
 * Checks the pool that shows floating texts, with or without an icon, in reusable containers. A
 * request takes a container that is switched off, or makes a new one as a child of the pool when
 * none is free. The container switches itself off when its time is up, and that alone makes it
 * available again, so the active flag is the whole bookkeeping the tests rely on. Most tests play
 * requests in the built effects scene and step the world's time; the last one gives the pool
 * templates that could not be reused.
 */
#include "effects/AnimationPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "effects/DisableAfterSeconds.h"
#include "effects/EffectsBuilder.h"
#include "effects/EffectsPaths.h"
#include "effects/EffectsWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ErrorLog.h"

namespace tankyard {
namespace {

using engine::GameObject;
using testing::EffectsWorld;

class AnimationPoolTest : public ::testing::Test {
protected:
    // Reads the pool out of the finished world, so the world has to be declared before the
    // reference.
    AnimationPoolTest() : pool(*world.Find(EffectsPaths::POOL).GetComponent<AnimationPool>()) {}

    // The pool's children of one kind, in the order it made them.
    std::vector<GameObject*> Containers(std::string_view name) {
        // The kinds share one parent and are told apart by name. The order of creation lets a test
        // match the first request with the first container.
        std::vector<GameObject*> found;
        GameObject& root = world.Find(EffectsPaths::POOL);
        for (std::size_t index = 0; index < root.ChildCount(); ++index) {
            if (root.GetChild(index).Name() == name) {
                found.push_back(&root.GetChild(index));
            }
        }
        return found;
    }

    // Expects the layout the effects builder gives a container, with the text at Content/Text; a
    // container without it would lead to a null access here.
    static std::string TextOf(GameObject& container) {
        return container.Find("Content/Text")->GetComponent<engine::Text>()->GetText();
    }

    EffectsWorld world{[](engine::Scene& scene) {
        EffectsBuilder::Build(scene);
    }};
    AnimationPool& pool;
};

// No time passes between the first two requests, so the first container has to count as taken as
// soon as it is handed out, or the second text would overwrite it.
TEST_F(AnimationPoolTest, TwoTextsOfOneFrameTakeTwoContainersThatTheNextTwoReuse) {
    pool.PlayTextAnimation("$100", {100, 100, 0});
    pool.PlayTextAnimation("$200", {200, 200, 0});
    const std::vector<GameObject*> first = Containers(EffectsPaths::TEXT_ANIMATION_NAME);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(first[0]->ActiveSelf());
    EXPECT_TRUE(first[1]->ActiveSelf());
    EXPECT_EQ(TextOf(*first[0]), "$100");
    EXPECT_EQ(TextOf(*first[1]), "$200");

    world.StepSeconds(EffectsBuilder::TEXT_SECONDS);
    EXPECT_FALSE(first[0]->ActiveSelf()) << "each container switches itself off";
    EXPECT_FALSE(first[1]->ActiveSelf());

    pool.PlayTextAnimation("$300", {100, 100, 0});
    pool.PlayTextAnimation("$400", {200, 200, 0});
    // Compares pointers, so the same two objects must be back in use and not equal replacements.
    EXPECT_EQ(Containers(EffectsPaths::TEXT_ANIMATION_NAME), first);
    EXPECT_EQ(pool.TextAnimationCount(), 2u);
    EXPECT_EQ(TextOf(*first[0]), "$300");
}

TEST_F(AnimationPoolTest, AContainerSwitchedOffEarlyIsFreeAtOnce) {
    pool.PlayTextAnimation("$100", {100, 100, 0});
    world.Step();
    GameObject* container = Containers(EffectsPaths::TEXT_ANIMATION_NAME).front();
    // Switched off after one frame, well before its timer would end, the container must be found
    // free by the request that follows in the same frame.
    container->SetActive(false);
    pool.PlayTextAnimation("$200", {100, 100, 0});
    EXPECT_EQ(pool.TextAnimationCount(), 1u);
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_EQ(TextOf(*container), "$200");
}

// The pool never shrinks, and a burst of texts only grows it to the most shown at once.
TEST_F(AnimationPoolTest, GrowsToTheMostTextsShownAtOnceAndNoFurther) {
    // Three bursts of five make fifteen requests. Since each burst is over before the next begins,
    // five containers serve them all.
    for (int burst = 0; burst < 3; ++burst) {
        for (int text = 0; text < 5; ++text) {
            pool.PlayTextAnimation("$1", {0, 0, 0});
        }
        world.StepSeconds(EffectsBuilder::TEXT_SECONDS);
    }
    EXPECT_EQ(pool.TextAnimationCount(), 5u);
    EXPECT_EQ(pool.IconTextAnimationCount(), 0u) << "the kinds keep pools of their own";
}

TEST_F(AnimationPoolTest, ATextFloatsOffFromTheGivenScreenPosition) {
    pool.PlayTextAnimation("$100", {100, 200, 0});
    world.Step();
    const GameObject& container = *Containers(EffectsPaths::TEXT_ANIMATION_NAME).front();
    // A copy of the container's position, kept as the starting height. The movement is looked for
    // in the Content child.
    const glm::vec3 position = container.GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 100.0f);
    EXPECT_FLOAT_EQ(position.y, 200.0f);

    world.StepSeconds(EffectsBuilder::TEXT_SECONDS / 2);
    // Taken halfway through, while the container is still showing; after the full time it would be
    // switched off.
    const float rise = container.Find("Content")->GetTransform().Position().y - position.y;
    EXPECT_GT(rise, 0.0f) << "the text rises while its clip plays";
}

TEST_F(AnimationPoolTest, AnIconTextShowsThePictureItWasGiven) {
    GameObject& source = world.Find(EffectsPaths::ROOT).CreateChild("Source");
    auto& picture = source.AddComponent<engine::Image>();
    // The sprite has to be set before the request, which takes over the picture shown at that
    // moment.
    picture.SetSprite("icons/Tiger/1", nullptr);
    pool.PlayIconTextAnimation("+10", picture, {100, 100, 0});

    const std::vector<GameObject*> made = Containers(EffectsPaths::ICON_TEXT_ANIMATION_NAME);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(TextOf(*made[0]), "+10");
    EXPECT_EQ(made[0]->Find("Content/Icon")->GetComponent<engine::Image>()->Sprite(),
              "icons/Tiger/1");
    // The icon request did not take or make a container of the plain text kind.
    EXPECT_EQ(pool.TextAnimationCount(), 0u);
}

// A template whose containers never free themselves would grow the pool with every request.
TEST(AnimationPoolTemplateTest, APoolWithATemplateThatDoesNotFreeItselfStopsNamingTheFix) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<GameObject>()> factory;
    };
    // A usable template needs both components on its root and a timer that ends. The third case
    // has both, so it shows that finding the components is not enough.
    const std::vector<Case> cases = {
            {"without a timer",
             [] {
                 auto root = std::make_unique<GameObject>("Text");
                 root->AddComponent<TextAnimationContainer>();
                 return root;
             }},
            {"without a container",
             [] {
                 auto root = std::make_unique<GameObject>("Text");
                 root->AddComponent<DisableAfterSeconds>(1.0f);
                 return root;
             }},
            {"with a timer that never ends",
             [] {
                 auto root = EffectsBuilder::TextAnimationTemplate().Build();
                 root->GetComponent<DisableAfterSeconds>()->SetSeconds(
                         std::numeric_limits<float>::infinity());
                 return root;
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto load = [&c](engine::HeadlessWorld& world) {
            world.LoadStartupScene("EFFECTS", [&c](engine::Scene& scene) {
                auto& pool = scene.CreateRoot("Pool").AddComponent<AnimationPool>();
                pool.SetTextAnimationTemplate(engine::ObjectTemplate(c.factory));
                // This template is a good one, so the text template is the one at fault.
                pool.SetIconTextAnimationTemplate(EffectsBuilder::IconTextAnimationTemplate());
            });
        };
        constexpr const char* MESSAGE =
                "is missing a text template whose root has a TextAnimationContainer and a "
                "DisableAfterSeconds";
#ifdef NDEBUG
        // With NDEBUG defined the pool reports the template and the game goes on, but a request
        // makes no container, so the count stays 0.
        ExpectErrorLog(MESSAGE);
        engine::HeadlessWorld world;
        load(world);
        world.GetWorld().FindObjectOfType<AnimationPool>()->PlayTextAnimation("$1", {});
        EXPECT_EQ(world.FindObjectOfType<AnimationPool>()->TextAnimationCount(), 0u);
#else
        // Without NDEBUG, loading the scene ends the process. The world is built inside the
        // statement because a death test runs it in a child process and matches the message
        // against its error output.
        EXPECT_DEATH(
                {
                    engine::HeadlessWorld world;
                    load(world);
                },
                MESSAGE);
#endif
    }
}

}  // namespace
}  // namespace tankyard
