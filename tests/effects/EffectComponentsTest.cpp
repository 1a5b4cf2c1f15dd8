/*
 * Checks the small components that switch, play, emit and remove effect objects. Each test makes
 * its objects as roots of an otherwise empty start-up scene, sets the components up and then steps
 * the world in frames of 0.1 s. Several components start work when their object is shown, so tests
 * create the object switched off where settings must be in place first. Objects that destroy
 * themselves are watched through a reference that can tell they are gone, or through their
 * parent's child count. The last tests join the pieces: an emitter makes instances that remove
 * themselves after their clip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "effects/AnimationPlayOnEnable.h"
#include "effects/BinaryObject.h"
#include "effects/DestroyAfterAnimation.h"
#include "effects/DisableAfterSeconds.h"
#include "effects/EffectsBuilder.h"
#include "effects/EffectsPaths.h"
#include "effects/EffectsWorld.h"
#include "effects/SimpleEmitObject.h"
#include "effects/TestGradient.h"
#include "engine/Animation.h"
#include "engine/Material.h"
#include "engine/ObjectRef.h"
#include "engine/ui/RectTransform.h"

namespace tankyard {
namespace {

using engine::GameObject;
using testing::EffectsWorld;

// An empty world whose test objects are made as roots of its start-up scene, played in frames
// of 0.1 s.
class EffectComponentsTest : public ::testing::Test {
protected:
    // Scene 0 is the start-up scene. Roots made in a loop stay in the world beside the later ones,
    // so each case works on an object of its own.
    GameObject& Root(std::string name) {
        return world.headless.GetWorld().GetScenes().GetSceneAt(0).CreateRoot(std::move(name));
    }

    EffectsWorld world{[](engine::Scene&) {
    }};
};

TEST_F(EffectComponentsTest, DisableAfterSecondsSwitchesOffAfterEachShowing) {
    struct Case {
        const char* name;
        float seconds;
        // Still shown after this much time, and no longer after that.
        double shownAfter;
        double goneAfter;
    };
    // With no time to wait the object is still shown before the first frame, as zero seconds are
    // stepped, and gone after one frame of 0.1 s. NaN needs a case of its own because each ordered
    // comparison with it is false, so a plain test for a negative value would let it through.
    const std::vector<Case> cases = {
            {"half a second", 0.5f, 0.4, 0.5},
            {"a negative time counts as none", -3.0f, 0.0, 0.1},
            {"NaN counts as none", std::nanf(""), 0.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = Root("Flash");
        object.AddComponent<DisableAfterSeconds>(c.seconds);
        // The second showing has to last as long as the first, which proves that the timer starts
        // over when the object is shown and does not keep its used-up time.
        for (int showing = 0; showing < 2; ++showing) {
            object.SetActive(true);
            world.StepSeconds(c.shownAfter);
            EXPECT_TRUE(object.ActiveSelf()) << "showing " << showing;
            world.StepSeconds(c.goneAfter - c.shownAfter);
            EXPECT_FALSE(object.ActiveSelf()) << "showing " << showing;
        }
    }
}

TEST_F(EffectComponentsTest, DestroyAfterAnimationDestroysOnceTheClipHasPlayed) {
    GameObject& object = Root("Burst");
    object.AddComponent<engine::Animation>().SetClipLength(0.8);
    object.AddComponent<DestroyAfterAnimation>();
    // The plain reference dangles once the object is destroyed, so the checks ask this one
    // instead.
    const engine::ObjectRef<GameObject> burst(object);
    world.StepSeconds(0.7);
    EXPECT_TRUE(burst.IsAlive());
    // Brings the total to 0.9 s, past the 0.8 s clip; at 0.7 s the object still had to be there.
    world.StepSeconds(0.2);
    EXPECT_FALSE(burst.IsAlive());
}

// Switched off before its time, the object is kept until it shows again, and then goes.
TEST_F(EffectComponentsTest, DestroyAfterAnimationOfAnObjectSwitchedOffGoesWhenItShowsAgain) {
    GameObject& object = Root("Burst");
    object.AddComponent<engine::Animation>().SetClipLength(0.8);
    object.AddComponent<DestroyAfterAnimation>();
    const engine::ObjectRef<GameObject> burst(object);
    world.StepSeconds(0.3);
    object.SetActive(false);
    // Far longer than the rest of the clip, but an object that is switched off must not be
    // destroyed.
    world.StepSeconds(2);
    EXPECT_TRUE(burst.IsAlive());
    object.SetActive(true);
    // Two frames are enough although the clip had shown just 0.3 s of its 0.8 s, so the object
    // does not sit through the remainder again.
    world.Step(2);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(EffectComponentsTest, AnimationPlayOnEnablePlaysFromTheStartEachTimeItShows) {
    struct Case {
        const char* name;
        bool onAnotherObject;
    };
    for (const Case c : {Case{"its own", false}, Case{"another object's", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& object = Root("Window");
        // Kept off until the clip and the component are set up, so that the first showing finds
        // the right animation.
        object.SetActive(false);
        GameObject& animated = c.onAnotherObject ? object.CreateChild("Panel") : object;
        auto& animation = animated.AddComponent<engine::Animation>();
        animation.SetClipLength(0.5);
        // With automatic play off, playback has to come from the component under test.
        animation.SetPlayAutomatically(false);
        auto& play = object.AddComponent<AnimationPlayOnEnable>();
        if (c.onAnotherObject) {
            // Left unset in the other case, where the component has to find the animation on its
            // own object.
            play.SetAnimation(&animation);
        }
        object.SetActive(true);
        for (int showing = 0; showing < 2; ++showing) {
            world.Step();
            EXPECT_TRUE(animation.IsPlaying()) << "showing " << showing;
            // One second is well past the 0.5 s clip, so it has ended and does not loop.
            world.StepSeconds(1);
            EXPECT_FALSE(animation.IsPlaying()) << "showing " << showing;
            // Hiding and showing again rewinds the clip before a frame has passed. It also begins
            // the showing that the next pass of the loop checks.
            object.SetActive(false);
            object.SetActive(true);
            EXPECT_EQ(animation.PlaybackTime(), 0.0) << "showing " << showing;
        }
    }
}

TEST_F(EffectComponentsTest, BinaryObjectShowsExactlyTheFaceOfItsState) {
    struct Case {
        bool defaultState;
        bool state;
    };
    // All four pairs are tried, so setting the state the object already has is covered as well as
    // changing it.
    for (const Case c :
         {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.defaultState) + " then " + std::to_string(c.state));
        GameObject& object = Root("Marker");
        // The default state has to be set before the component awakes, so the object stays off
        // during the setup.
        object.SetActive(false);
        GameObject& yes = object.CreateChild("Yes");
        GameObject& no = object.CreateChild("No");
        auto& binary = object.AddComponent<BinaryObject>();
        binary.SetTrueState(&yes);
        binary.SetFalseState(&no);
        binary.SetDefaultState(c.defaultState);
        // The default is applied when the component awakes, the first time its object shows.
        object.SetActive(true);
        EXPECT_EQ(yes.ActiveSelf(), c.defaultState);
        EXPECT_EQ(no.ActiveSelf(), !c.defaultState);
        binary.SetState(c.state);
        EXPECT_EQ(binary.State(), c.state);
        EXPECT_EQ(yes.ActiveSelf(), c.state);
        EXPECT_EQ(no.ActiveSelf(), !c.state);
    }
}

TEST_F(EffectComponentsTest, BinaryObjectWithAFaceGoneStillSwitchesTheOther) {
    GameObject& object = Root("Marker");
    object.SetActive(false);
    GameObject& yes = object.CreateChild("Yes");
    GameObject& no = object.CreateChild("No");
    auto& binary = object.AddComponent<BinaryObject>();
    binary.SetTrueState(&yes);
    binary.SetFalseState(&no);
    object.SetActive(true);
    world.headless.GetWorld().Destroy(yes);
    // Lets a frame pass so that the destruction is carried out before the state is set. The
    // component must then skip the face that is gone and still hide the other.
    world.Step();
    binary.SetState(true);
    EXPECT_FALSE(no.ActiveSelf());
}

// The cut-off sweeps at 0.3 per second and rests two seconds at each end, where it turns.
TEST_F(EffectComponentsTest, TestGradientSweepsTheCutOffBackAndForth) {
    struct Case {
        const char* name;
        float value;
        bool down;
        float delay;
        double seconds;
        float expectedValue;
        bool expectedDown;
        float expectedDelay;
        // The material's cut-off afterwards; none when the sweep has not moved yet.
        std::optional<float> cutoff;
    };
    // A frame moves the value by 0.03. From 0.95 it reaches 0.98 and then passes 1, where it is
    // held at 1 and the two-second rest begins; the three frames left of the 0.5 s bring the delay
    // to 1.7. The bottom works the same way from 0.05 through 0.02 to 0.
    const std::vector<Case> cases = {
            {"rests while the delay lasts", 0.5f, false, 1.0f, 0.5, 0.5f, false, 0.5f,
             std::nullopt},
            {"rises", 0.0f, false, 0.0f, 1.0, 0.3f, false, 0.0f, 0.3f},
            {"falls", 1.0f, true, 0.0f, 1.0, 0.7f, true, 0.0f, 0.7f},
            {"turns at the top and rests", 0.95f, false, 0.0f, 0.5, 1.0f, true, 1.7f, 1.0f},
            {"turns at the bottom and rests", 0.05f, true, 0.0f, 0.5, 0.0f, false, 1.7f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new material for each case, since a cut-off written in an earlier one would make the
        // property check below succeed wrongly.
        auto material = std::make_shared<engine::Material>("Dissolve");
        auto& gradient = Root("Surface").AddComponent<TestGradient>();
        gradient.SetMaterial(material);
        gradient.SetValue(c.value);
        gradient.SetDown(c.down);
        gradient.SetDelay(c.delay);
        world.StepSeconds(c.seconds);
        EXPECT_NEAR(gradient.Value(), c.expectedValue, 1e-4);
        EXPECT_EQ(gradient.Down(), c.expectedDown);
        EXPECT_NEAR(gradient.Delay(), c.expectedDelay, 1e-4);
        // While the gradient rests from the start, the material is not written to at all, so the
        // property must not even exist.
        EXPECT_EQ(material->HasProperty(TestGradient::CUTOFF()), c.cutoff.has_value());
        if (c.cutoff) {
            EXPECT_NEAR(material->GetFloat("_Cutoff"), *c.cutoff, 1e-4);
        }
    }
}

TEST_F(EffectComponentsTest, SimpleEmitObjectPutsEachInstanceWhereAsked) {
    struct Case {
        const char* name;
        std::optional<std::pair<glm::vec3, SimpleEmitObject::Space>> at;
        glm::vec3 expectedWorldPosition;
    };
    // The emitter stands at x = 10. A local (1, 2, 3) therefore ends up at (11, 2, 3), while a
    // world position is kept as given even though the instance becomes a child of the emitter.
    const std::vector<Case> cases = {
            {"at its own origin", std::nullopt, {10, 0, 0}},
            {"relative to itself",
             std::pair{glm::vec3{1, 2, 3}, SimpleEmitObject::Space::Local},
             {11, 2, 3}},
            {"at a world position",
             std::pair{glm::vec3{1, 2, 3}, SimpleEmitObject::Space::World},
             {1, 2, 3}},
    };
    GameObject& object = Root("Emitter");
    object.GetTransform().SetLocalPosition({10, 0, 0});
    auto& emitter = object.AddComponent<SimpleEmitObject>();
    // The factory gives each spark its own clip and its own way to end, so the emitter does not
    // have to keep track of what it made.
    emitter.SetInstanceTemplate(engine::ObjectTemplate([] {
        auto spark = std::make_unique<GameObject>("Spark");
        spark->AddComponent<engine::Animation>().SetClipLength(0.5);
        spark->AddComponent<DestroyAfterAnimation>();
        return spark;
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* spark =
                c.at ? emitter.EmitInstance(c.at->first, c.at->second) : emitter.EmitInstance();
        ASSERT_NE(spark, nullptr);
        EXPECT_EQ(spark->Parent(), &object);
        const glm::vec3 position = spark->GetTransform().Position();
        EXPECT_FLOAT_EQ(position.x, c.expectedWorldPosition.x);
        EXPECT_FLOAT_EQ(position.y, c.expectedWorldPosition.y);
        EXPECT_FLOAT_EQ(position.z, c.expectedWorldPosition.z);
    }
    // No time passes in the loop, so the three sparks are alive together and their 0.5 s clips end
    // within this step.
    world.StepSeconds(0.6);
    EXPECT_EQ(object.ChildCount(), 0u) << "every instance took itself away";
}

TEST_F(EffectComponentsTest, ACashBurstRisesFromItsWidgetAndGoes) {
    GameObject& widget = Root("Reward");
    auto& rect = widget.AddComponent<engine::RectTransform>();
    // Both anchors at the middle of the parent make the anchored position an offset from the
    // screen's centre, which lies at (270, 480). With 200 added upwards, the burst is expected at
    // (270, 680).
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 200});
    world.Step();
    GameObject* burst = EffectsBuilder::AddCashEmitter(widget).EmitInstance();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Name(), EffectsPaths::CASH_BURST_NAME);
    world.Step();
    const glm::vec3 position = burst->GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 270.0f);
    EXPECT_FLOAT_EQ(position.y, 680.0f) << "over the widget, at the screen's centre plus 200";
    world.StepSeconds(EffectsBuilder::BURST_SECONDS);
    // The burst was a child of the widget and has removed itself, and adding the emitter left no
    // other child behind.
    EXPECT_EQ(widget.ChildCount(), 0u);
}

}  // namespace
}  // namespace tankyard
