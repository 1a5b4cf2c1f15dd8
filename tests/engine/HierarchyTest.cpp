/*
 * Checks how objects in a tree are found, reordered and moved, and how placement passes from
 * parent to child. The fixture loads the same small scene into a new HeadlessWorld for each test,
 * so a test may rearrange or destroy parts of it. Lookups start from an object, the headless
 * helper or the World, and differ in whether inactive objects count. No test here steps a frame,
 * so the effects checked are those present as soon as a call returns.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "engine/Recorder.h"

namespace tankyard::engine {
namespace {

using ::testing::ElementsAre;

class Marker : public Component {};
class OtherMarker : public Component {};

std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        names.push_back(parent.GetChild(i).Name());
    }
    return names;
}

// Canvas
//   Shop (Marker)
//     Hidden (inactive, Marker)
//       Deep (Marker)
//   Tabs: A, B, C
class HierarchyTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless.LoadStartupScene("Start", [](Scene& scene) {
            GameObject& canvas = scene.CreateRoot("Canvas");
            GameObject& shop = canvas.CreateChild("Shop");
            shop.AddComponent<Marker>();
            GameObject& hidden = shop.CreateChild("Hidden");
            hidden.AddComponent<Marker>();
            // Hidden is switched off itself, while Deep below it stays active on its own and is
            // inactive only through its parent.
            hidden.SetActive(false);
            hidden.CreateChild("Deep").AddComponent<Marker>();
            GameObject& tabs = canvas.CreateChild("Tabs");
            for (const char* name : {"A", "B", "C"}) {
                tabs.CreateChild(name);
            }
        });
    }

    HeadlessWorld headless;
};

TEST_F(HierarchyTest, FindFollowsPathsThroughInactiveObjects) {
    const GameObject& canvas = *headless.Find("Canvas");
    EXPECT_EQ(canvas.Find("Shop/Hidden/Deep")->Name(), "Deep");
    EXPECT_EQ(canvas.Find("Shop/Missing"), nullptr);
    // An empty path finds nothing rather than the object itself.
    EXPECT_EQ(canvas.Find(""), nullptr);
}

TEST_F(HierarchyTest, ComponentsInChildrenSkipInactiveObjectsUnlessAsked) {
    const GameObject& shop = *headless.Find("Canvas/Shop");
    // The search includes the starting object: Shop alone by default, then Shop, Hidden and Deep.
    EXPECT_EQ(shop.GetComponentsInChildren<Marker>().size(), 1U);
    EXPECT_EQ(shop.GetComponentsInChildren<Marker>(IncludeInactive::Yes).size(), 3U);
    const GameObject& hidden = *headless.Find("Canvas/Shop/Hidden");
    // An inactive starting object is skipped too, so its own Marker is not returned by default.
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(IncludeInactive::Yes),
              hidden.GetComponent<Marker>());
    EXPECT_EQ(shop.GetComponentInChildren<OtherMarker>(IncludeInactive::Yes), nullptr);
}

TEST_F(HierarchyTest, WorldLookupsSeeOnlyActiveObjectsUnlessAsked) {
    World& world = headless.GetWorld();
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1U);
    EXPECT_EQ(world.FindObjectsOfType<Marker>(IncludeInactive::Yes).size(), 3U);
    EXPECT_EQ(world.FindObject("Tabs"), headless.Find("Canvas/Tabs"));
    EXPECT_EQ(world.FindObject("Canvas/Tabs/B"), headless.Find("Canvas/Tabs/B"));
    EXPECT_EQ(world.FindObject("Deep"), nullptr);
    EXPECT_EQ(world.FindObject("Canvas/Shop/Hidden"), nullptr);
}

TEST_F(HierarchyTest, ObjectsQueuedForDestructionAreNoLongerFound) {
    World& world = headless.GetWorld();
    // No frame runs after this request, so the object still exists and the lookups must already
    // leave it out.
    world.Destroy(*headless.Find("Canvas/Shop"));
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(world.FindObject("Shop"), nullptr);
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    GameObject& tabs = *headless.Find("Canvas/Tabs");
    struct Case {
        const char* moved;
        std::size_t index;
        std::vector<std::string> expected;
    };
    // The index is the place after the move: taking A out leaves B, C, and putting it at 1 gives
    // B, A, C. An index past the end, such as 99, means the last place.
    const Case cases[] = {
            {"C", 0, {"C", "A", "B"}},
            {"C", 2, {"A", "B", "C"}},
            {"A", 1, {"B", "A", "C"}},
            {"B", 99, {"A", "C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " to " + std::to_string(c.index));
        // Sending A, B and C to the end in turn restores that order, whatever the previous case
        // left.
        for (const char* name : {"A", "B", "C"}) {
            tabs.Find(name)->SetAsLastSibling();
        }
        tabs.Find(c.moved)->SetSiblingIndex(c.index);
        EXPECT_EQ(ChildNames(tabs), c.expected);
    }
    tabs.Find("B")->SetAsFirstSibling();
    EXPECT_EQ(tabs.Find("B")->SiblingIndex(), 0U);
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisablesTheComponents) {
    GameObject& shop = *headless.Find("Canvas/Shop");
    GameObject& hidden = *shop.Find("Hidden");
    GameObject& tab = *headless.Find("Canvas/Tabs/A");
    Marker& marker = tab.AddComponent<Marker>();

    tab.SetParent(&hidden);
    EXPECT_FALSE(marker.IsActiveAndEnabled());
    EXPECT_EQ(headless.Find("Canvas/Shop/Hidden/A"), &tab);

    // A null parent makes the object a root, away from Hidden, so the Marker is live again.
    tab.SetParent(nullptr);
    EXPECT_TRUE(marker.IsActiveAndEnabled());
    EXPECT_EQ(headless.Find("A"), &tab);
    // Hidden lies below Shop, so this move would close a cycle and is refused.
    EXPECT_THROW(shop.SetParent(&hidden), std::logic_error);
}

TEST(TransformTest, WorldPlacementComposesTheParentChain) {
    GameObject parent("Parent");
    GameObject& child = parent.CreateChild("Child");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    child.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});

    // Scale applies first, then rotation, then translation: (0, 0, -1) doubles to (0, 0, -2),
    // turns to (-2, 0, 0) and shifts to x = 8.
    const glm::vec3 position = child.GetTransform().Position();
    EXPECT_NEAR(position.x, 8.0f, 1e-5f);
    EXPECT_NEAR(position.z, 0.0f, 1e-5f);

    // Setting a world position solves for the local one, here (0, 2, -5), by undoing the parent's
    // shift, turn and scale.
    child.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), glm::vec3(0.0f, 4.0f, 0.0f)), 0.0f,
                1e-5f);
    const glm::vec3 forward = child.GetTransform().Forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace tankyard::engine
