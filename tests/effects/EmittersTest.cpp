/*
 * Loads a scene with the economy, the effects and two emitters at known places, then checks what
 * an emission puts under the pool: its text, its picture and its screen position. EmittersWorld
 * builds that scene and keeps pointers to the components the tests drive, and Last reads the
 * newest container back from the pool's children. Positions are valid only after a layout pass, so
 * both the constructor and Last ask for one. The final test loads the economy without the effects
 * and expects a message naming the missing builder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "effects/AnimationPool.h"
#include "effects/EffectsBuilder.h"
#include "effects/EffectsPaths.h"
#include "effects/EmitBuildItemEffect.h"
#include "effects/UIEmitGeneratorValue.h"
#include "engine/HeadlessWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/ErrorLog.h"
#include "support/LoadStartupScene.h"

namespace tankyard {
namespace {

using engine::GameObject;

// A widget of the screen's centre, moved by `offset`.
GameObject& CentredWidget(engine::Scene& scene, std::string name, glm::vec2 offset) {
    GameObject& object = scene.CreateRoot(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors sit at the middle of the parent, so the offset counts from the centre: {0,
    // -300} on a 540x960 screen lands at 270, 180.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(offset);
    return object;
}

// The economy's services and controllers with the effects on a 540x960 screen: a clicker
// 300 pixels below the centre with its cash emitter, and a shop row 100 above it with the
// picture of the Tiger's Turret Base and its purchase emitter.
class EmittersWorld {
public:
    EmittersWorld() {
        headless.GetWorld().GetScreen().SetSize(540, 960);
        testing::LoadStartupServices(headless);
        // The builder fills in the component pointers, so they can be used only once LoadScene has
        // run it.
        headless.RegisterScene("GAME", [this](engine::Scene& scene) {
            GameObject& economy = scene.CreateRoot("Economy");
            economy.AddComponent<VehicleModelsManager>(testing::AllVehicleIcons());
            money = &economy.AddComponent<MoneyController>();
            EffectsBuilder::Build(scene);
            clicker = &CentredWidget(scene, "Clicker", {0, -300})
                               .AddComponent<UIEmitGeneratorValue>();
            GameObject& row = CentredWidget(scene, "Row", {0, 100});
            auto& icon = row.AddComponent<engine::Image>();
            icon.SetSprite("icons/TIGER/3", nullptr);
            purchase = &row.AddComponent<EmitBuildItemEffect>();
            purchase->SetIcon(&icon);
        });
        headless.LoadScene("GAME", 0.1);
        ui.EnsureLayout();
        pool = headless.FindObjectOfType<AnimationPool>();
    }

    // The text and screen position of the container of that kind the pool made last.
    struct Shown {
        std::string text;
        glm::vec3 position;
        std::string sprite;
    };
    // Walks the children in order and lets a later match replace an earlier one, so the answer is
    // the matching child with the highest index. The loaded scenes must hold the pool.
    Shown Last(std::string_view kind) {
        ui.EnsureLayout();
        const GameObject& poolObject = *headless.Find(EffectsPaths::POOL);
        const GameObject* last = nullptr;
        for (std::size_t index = 0; index < poolObject.ChildCount(); ++index) {
            if (poolObject.GetChild(index).Name() == kind) {
                last = &poolObject.GetChild(index);
            }
        }
        // With no container of the kind the texts come back empty, so a test fails on its
        // comparison and not on a null pointer.
        if (last == nullptr) {
            return {};
        }
        const GameObject* icon = last->Find("Content/Icon");
        return {last->Find("Content/Text")->GetComponent<engine::Text>()->GetText(),
                last->GetTransform().Position(),
                icon != nullptr ? icon->GetComponent<engine::Image>()->Sprite() : ""};
    }

    // Declared before ui, which is constructed from this world; members are initialised in the
    // order of declaration.
    engine::HeadlessWorld headless;
    engine::UiSystem ui{headless.GetWorld()};
    // These four point at components that belong to the scene, and hold only while it stays
    // loaded.
    MoneyController* money = nullptr;
    UIEmitGeneratorValue* clicker = nullptr;
    EmitBuildItemEffect* purchase = nullptr;
    AnimationPool* pool = nullptr;
};

TEST(UIEmitGeneratorValueTest, FloatsTheCashOneTapPaysFromItsPosition) {
    struct Case {
        int clickerProduction;
        const char* text;
    };
    EmittersWorld world;
    // No frame passes between the cases, so the earlier texts are still playing and each emission
    // needs a further container, which Last then finds.
    for (const Case c : {Case{100, "$100"}, Case{1500, "$1.5K"}, Case{2'000'000, "$2M"}}) {
        SCOPED_TRACE(c.text);
        world.money->SetClickerProduction(BigNumber(c.clickerProduction));
        world.clicker->EmitInstance();
        const auto shown = world.Last(EffectsPaths::TEXT_ANIMATION_NAME);
        EXPECT_EQ(shown.text, c.text);
        // Half of the width 540, and half of the height 960 less the clicker's 300.
        EXPECT_FLOAT_EQ(shown.position.x, 270.0f);
        EXPECT_FLOAT_EQ(shown.position.y, 180.0f);
    }
}

TEST(EmitBuildItemEffectTest, FloatsTheStagesBoughtWithThePartsPicture) {
    EmittersWorld world;
    world.purchase->EmitInstances(10);
    const auto shown = world.Last(EffectsPaths::ICON_TEXT_ANIMATION_NAME);
    EXPECT_EQ(shown.text, "+10");
    EXPECT_EQ(shown.sprite, "icons/TIGER/3");
    EXPECT_FLOAT_EQ(shown.position.x, 270.0f);
    // 480 for the centre plus the row's 100.
    EXPECT_FLOAT_EQ(shown.position.y, 580.0f);
    // The two kinds are counted apart: a purchase must not make a plain text.
    EXPECT_EQ(world.pool->TextAnimationCount(), 0u);
}

// The emitters find the pool in the scene; a scene that forgets the effects is a mistake of
// whoever composes it, and says how to fix it.
TEST(EmittersWiringTest, AnEmitterWithoutThePoolStopsNamingTheMissingBuilder) {
    // Takes the world as a parameter so that the same steps can run in this process or inside the
    // death test's statement.
    const auto loadWithoutEffects = [](engine::HeadlessWorld& world) {
        testing::LoadStartupServices(world);
        world.RegisterScene("GAME", [](engine::Scene& scene) {
            GameObject& economy = scene.CreateRoot("Economy");
            economy.AddComponent<VehicleModelsManager>(testing::AllVehicleIcons());
            economy.AddComponent<MoneyController>();
            CentredWidget(scene, "Clicker", {0, 0}).AddComponent<UIEmitGeneratorValue>();
        });
        world.LoadScene("GAME");
    };
    constexpr const char* MESSAGE =
            "is missing an AnimationPool in the loaded scenes: build the effects with "
            "EffectsBuilder::Build";
#ifdef NDEBUG
    // Release builds report the error and carry on, so the emission after the load must also get
    // by without a pool.
    ExpectErrorLog(MESSAGE);
    engine::HeadlessWorld world;
    loadWithoutEffects(world);
    world.FindObjectOfType<UIEmitGeneratorValue>()->EmitInstance();
#else
    // Debug builds have to stop during the load itself, as nothing is emitted here. The message is
    // matched as a regular expression, and this text has no characters special to one.
    EXPECT_DEATH(
            {
                engine::HeadlessWorld world;
                loadWithoutEffects(world);
            },
            MESSAGE);
#endif
}

}  // namespace
}  // namespace tankyard
