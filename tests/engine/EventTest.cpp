#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/HeadlessWorld.h"

namespace tankyard::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Listener {
    std::vector<int> received;
    void OnValue(int value) { received.push_back(value); }
};

TEST(EventTest, SubscribingTwiceRunsTwiceAndEachHandleRemovesOneCopy) {
    Event<int> event;
    Listener listener;
    Subscription first = event.Subscribe(&listener, &Listener::OnValue);
    Subscription second = event.Subscribe(&listener, &Listener::OnValue);
    event.Raise(1);
    first.Reset();
    event.Raise(2);
    second.Reset();
    second.Reset();
    event.Raise(3);

    EXPECT_THAT(listener.received, ElementsAre(1, 1, 2));
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, AHandleRemovesItsHandlerWhenItGoes) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription kept = event.Subscribe([&] { calls.push_back("kept"); });
    {
        const Subscription dropped = event.Subscribe([&] { calls.push_back("dropped"); });
    }
    event.Raise();

    EXPECT_THAT(calls, ElementsAre("kept"));
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(EventTest, MovingAHandleKeepsOneSubscription) {
    Event<> event;
    int calls = 0;
    Subscription original = event.Subscribe([&] { ++calls; });
    Subscription moved = std::move(original);
    original.Reset();
    event.Raise();
    moved = Subscription();
    event.Raise();

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, AHandleThatOutlivesItsEventDoesNothing) {
    auto event = std::make_unique<Event<>>();
    Subscription handle = event->Subscribe([] {});
    EXPECT_TRUE(handle.IsSubscribed());
    event.reset();

    EXPECT_FALSE(handle.IsSubscribed());
    handle.Reset();
}

class ListeningComponent final : public Component {
public:
    explicit ListeningComponent(Event<int>& event) : event_(event) {}
    std::vector<int> received;

protected:
    void Start() override { Listen(event_, &ListeningComponent::OnValue); }

private:
    void OnValue(int value) { received.push_back(value); }
    Event<int>& event_;
};

TEST(EventTest, AComponentsHandlersGoWithTheComponent) {
    Event<int> event;
    HeadlessWorld world;
    ListeningComponent* listener = nullptr;
    world.LoadStartupScene("S", [&](Scene& scene) {
        listener = &scene.CreateRoot("Listener").AddComponent<ListeningComponent>(event);
    });
    world.Step();
    event.Raise(1);
    EXPECT_THAT(listener->received, ElementsAre(1));

    world.GetWorld().Destroy(*listener);
    world.Step();

    EXPECT_FALSE(event.HasHandlers());
    event.Raise(2);
}

// Three handlers A, B and C; during the first raise A does something to the event once.
struct Handlers {
    Event<>& event;
    std::vector<std::string>& calls;
    Subscription a;
    Subscription b;
    Subscription c;
    std::vector<Subscription> added;
};

struct ReentryCase {
    const char* name;
    std::function<void(Handlers&)> action;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;

    friend void PrintTo(const ReentryCase& c, std::ostream* out) { *out << c.name; }
};

class EventReentryTest : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(EventReentryTest, ChangesDuringARaiseFollowTheSnapshotRule) {
    const ReentryCase& c = GetParam();
    Event<> event;
    std::vector<std::string> calls;
    Handlers handlers{event, calls, {}, {}, {}, {}};
    bool acted = false;
    handlers.a = event.Subscribe([&] {
        calls.push_back("A");
        if (!acted) {
            acted = true;
            c.action(handlers);
        }
    });
    handlers.b = event.Subscribe([&] { calls.push_back("B"); });
    handlers.c = event.Subscribe([&] { calls.push_back("C"); });

    event.Raise();
    const std::vector<std::string> first = calls;
    calls.clear();
    event.Raise();

    EXPECT_EQ(first, c.firstRaise);
    EXPECT_EQ(calls, c.secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
        Reentry, EventReentryTest,
        ::testing::Values(
                ReentryCase{"RemovesItself",
                            [](Handlers& h) { h.a.Reset(); },
                            {"A", "B", "C"},
                            {"B", "C"}},
                ReentryCase{"RemovesALaterHandler",
                            [](Handlers& h) { h.c.Reset(); },
                            {"A", "B"},
                            {"A", "B"}},
                ReentryCase{"AddsAHandler",
                            [](Handlers& h) {
                                h.added.push_back(h.event.Subscribe(
                                        [&calls = h.calls] { calls.push_back("D"); }));
                            },
                            {"A", "B", "C"},
                            {"A", "B", "C", "D"}},
                ReentryCase{"RemovesAll", [](Handlers& h) { h.event.RemoveAll(); }, {"A"}, {}},
                ReentryCase{"RaisesAgain",
                            [](Handlers& h) { h.event.Raise(); },
                            {"A", "A", "B", "C", "B", "C"},
                            {"A", "B", "C"}}),
        [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tankyard::engine
