/*
 * Pins down how an event adds, removes and calls its handlers. Member handlers are identified by
 * owner and method, lambdas by the id that Add returns. The parameterised test changes the event
 * from inside a running handler: a handler added during a raise waits for the next one, while a
 * removed handler that has not yet run is skipped at once.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Event.h"

namespace tankyard::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps one list for each method, so a test can tell which of the two handlers was called.
struct Listener {
    std::vector<int> received;
    std::vector<int> other;
    void OnValue(int value) { received.push_back(value); }
    void OnOther(int value) { other.push_back(value); }
};

TEST(EventTest, MemberHandlerAddedTwiceRunsTwiceAndEachRemoveTakesOneCopy) {
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::OnValue);
    event.Add(&listener, &Listener::OnValue);
    event.Raise(1);
    event.Remove(&listener, &Listener::OnValue);
    event.Raise(2);
    event.Remove(&listener, &Listener::OnValue);
    // One removal more than there were additions; it must do nothing.
    event.Remove(&listener, &Listener::OnValue);
    event.Raise(3);

    // The first raise reaches both copies and gives 1, 1; the second reaches the one left and
    // gives 2; the third reaches none.
    EXPECT_THAT(listener.received, ElementsAre(1, 1, 2));
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, IdentityIsOwnerAndMethodTogether) {
    Event<int> event;
    Listener first;
    Listener second;
    event.Add(&first, &Listener::OnValue);
    event.Add(&first, &Listener::OnOther);
    event.Add(&second, &Listener::OnValue);

    // Must leave both neighbours alone: the same owner with another method, and the same method
    // with another owner.
    event.Remove(&first, &Listener::OnValue);
    event.Raise(7);

    EXPECT_THAT(first.received, IsEmpty());
    EXPECT_THAT(first.other, ElementsAre(7));
    EXPECT_THAT(second.received, ElementsAre(7));
}

TEST(EventTest, LambdaIsRemovedByItsIdOnly) {
    Event<> event;
    std::vector<std::string> calls;
    const EventHandlerId a = event.Add([&] { calls.push_back("a"); });
    const EventHandlerId b = event.Add([&] { calls.push_back("b"); });
    event.Remove(a);
    // An id that is already gone is ignored and must not take the other lambda with it.
    event.Remove(a);
    event.Raise();

    EXPECT_NE(a, b);
    EXPECT_THAT(calls, ElementsAre("b"));
}

// Three handlers A, B and C; during the first raise A does something to the event once.
struct ReentryCase {
    const char* name;
    // Receives the ids of A and C and the list of calls, so that a row can remove either handler
    // or add one that records itself.
    std::function<void(Event<>&, EventHandlerId self, EventHandlerId c, std::vector<std::string>&)>
            action;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;

    friend void PrintTo(const ReentryCase& row, std::ostream* out) { *out << row.name; }
};

class EventReentryTest : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(EventReentryTest, ChangesDuringARaiseFollowTheSnapshotRule) {
    const ReentryCase& c = GetParam();
    Event<> event;
    std::vector<std::string> calls;
    // Lets A act only once. Without it the row that raises again would recurse without end.
    bool acted = false;
    // Captured by reference, because an id is known only after its Add has returned; both are set
    // before the first raise.
    EventHandlerId a = 0;
    EventHandlerId handlerC = 0;
    a = event.Add([&] {
        calls.push_back("A");
        if (!acted) {
            acted = true;
            c.action(event, a, handlerC, calls);
        }
    });
    // B is never removed by its id, so the id is dropped on purpose.
    static_cast<void>(event.Add([&] { calls.push_back("B"); }));
    handlerC = event.Add([&] { calls.push_back("C"); });

    event.Raise();
    // Copied before the list is cleared, so the two raises are compared apart.
    const std::vector<std::string> first = calls;
    calls.clear();
    event.Raise();

    EXPECT_EQ(first, c.firstRaise);
    EXPECT_EQ(calls, c.secondRaise);
}

// When A raises again, the inner raise runs A, B and C to the end before the outer one goes on
// with B and C, which gives A, A, B, C, B, C. When A removes everything, B and C are skipped in
// the same raise and the second raise calls nobody.
INSTANTIATE_TEST_SUITE_P(
        Reentry, EventReentryTest,
        ::testing::Values(
                ReentryCase{"RemovesItself",
                            [](Event<>& e, EventHandlerId self, EventHandlerId, auto&) {
                                // The handler is removed while it is still running; B and C must
                                // follow all the same.
                                e.Remove(self);
                            },
                            {"A", "B", "C"},
                            {"B", "C"}},
                ReentryCase{
                        "RemovesALaterHandler",
                        [](Event<>& e, EventHandlerId, EventHandlerId c, auto&) { e.Remove(c); },
                        {"A", "B"},
                        {"A", "B"}},
                ReentryCase{"AddsAHandler",
                            [](Event<>& e, EventHandlerId, EventHandlerId, auto& calls) {
                                // D refers to the test's own list, which is still alive at the
                                // second raise, where D runs for the first time.
                                static_cast<void>(e.Add([&calls] { calls.push_back("D"); }));
                            },
                            {"A", "B", "C"},
                            {"A", "B", "C", "D"}},
                ReentryCase{
                        "RemovesAll",
                        [](Event<>& e, EventHandlerId, EventHandlerId, auto&) { e.RemoveAll(); },
                        {"A"},
                        {}},
                ReentryCase{"RaisesAgain",
                            [](Event<>& e, EventHandlerId, EventHandlerId, auto&) { e.Raise(); },
                            {"A", "A", "B", "C", "B", "C"},
                            {"A", "B", "C"}}),
        [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tankyard::engine
