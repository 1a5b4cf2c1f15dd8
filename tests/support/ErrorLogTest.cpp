/*
 * Tests the error check by running it inside itself: a nested ErrorLogCheck is opened within a
 * test, fed with declarations and log lines, and the failures it reports are caught instead of
 * failing the test. The first table scripts sequences of steps and lists the failures expected
 * from them. The second shows that an error counts wherever in the process it comes from,
 * including a world being torn down. The last test uses no nested check and so relies on the one
 * the test main opens.
 */
#include "support/ErrorLog.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"

namespace tankyard {
namespace {

// Expect declares an error; the other three write a log line at the level they name.
enum class Step { Expect, Error, Warning, Info };

struct Action {
    Step step;
    // For Expect, the part of the line to declare; for the others, the full line to log.
    std::string text;
};

struct CheckCase {
    // Serves as the gtest parameter name, so it may hold no spaces or punctuation.
    std::string name;
    std::vector<Action> actions;
    std::vector<std::string> failures;  // a part of each failure the check reports, in order
};

class ErrorLogCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Runs the actions under a check of their own, with a world's log, and returns what it reported.
std::vector<std::string> ReportedFailures(const std::vector<Action>& actions) {
    ::testing::TestPartResultArray results;
    {
        // The order of these locals matters. They are destroyed in reverse, so the check ends, and
        // reports, while this reporter is still catching failures.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
        // Nested inside the check of the running test, and innermost from here on, so the lines
        // and declarations below go to it and not to the outer one.
        const ErrorLogCheck check(__FILE__, __LINE__);
        // Declared after the check, so an error logged while this world is torn down would still
        // be caught.
        engine::HeadlessWorld headless;
        engine::Log& log = headless.GetWorld().GetLog();
        for (const Action& action : actions) {
            switch (action.step) {
                case Step::Expect:
                    ExpectErrorLog(action.text);
                    break;
                case Step::Error:
                    log.Error(action.text);
                    break;
                case Step::Warning:
                    log.Warning(action.text);
                    break;
                case Step::Info:
                    log.Info(action.text);
                    break;
            }
        }
    }
    // Read after the block has closed, because most of the failures come into being in the check's
    // destructor.
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i) {
        // A fatal failure or a success among the results would mean that the check reports in
        // another way than ADD_FAILURE.
        EXPECT_TRUE(results.GetTestPartResult(i).nonfatally_failed());
        failures.push_back(results.GetTestPartResult(i).message());
    }
    return failures;
}

TEST_P(ErrorLogCheckTest, ReportsUndeclaredLinesAndUnmetDeclarations) {
    const CheckCase& c = GetParam();
    const std::vector<std::string> failures = ReportedFailures(c.actions);
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(failures.size(), c.failures.size()) << ::testing::PrintToString(failures);
    for (std::size_t i = 0; i < failures.size(); ++i) {
        // Looks for a part only, since the real message goes on with advice on how to declare the
        // line.
        EXPECT_NE(failures[i].find(c.failures[i]), std::string::npos)
                << failures[i] << "\ndoes not contain: " << c.failures[i];
    }
}

// Neither text contains the other, so a declaration for one cannot cover the other by accident.
const std::string CORRUPTED = "Save file corrupted. Starting a new one.";
const std::string SHORT = "Can't spend more than user has money.";

// An empty last list means the check must stay silent. Order counts where two failures are listed:
// in the empty-declaration case the refusal is reported as that step runs, and the undeclared line
// only when the check ends, so the refusal comes first.
INSTANTIATE_TEST_SUITE_P(
        Cases, ErrorLogCheckTest,
        ::testing::Values(
                CheckCase{"UndeclaredErrorFailsWithItsText",
                          {{Step::Error, CORRUPTED}},
                          {"Unexpected error logged: " + CORRUPTED}},
                CheckCase{"DeclaredBeforeTheErrorPasses",
                          {{Step::Expect, "Save file corrupted"}, {Step::Error, CORRUPTED}},
                          {}},
                CheckCase{"DeclaredAfterTheErrorPasses",
                          {{Step::Error, CORRUPTED}, {Step::Expect, "Save file corrupted"}},
                          {}},
                CheckCase{"DeclaredErrorThatNeverCameFails",
                          {{Step::Expect, "Save file corrupted"}},
                          {"ExpectErrorLog(\"Save file corrupted\"): no error line"}},
                CheckCase{"WarningsAndInfoLinesAreNotChecked",
                          {{Step::Warning, CORRUPTED}, {Step::Info, SHORT}},
                          {}},
                CheckCase{"OnlyAnErrorLineMeetsADeclaration",
                          {{Step::Expect, "Save file corrupted"}, {Step::Warning, CORRUPTED}},
                          {"ExpectErrorLog(\"Save file corrupted\"): no error line"}},
                CheckCase{"OneDeclarationCoversEveryMatchingLine",
                          {{Step::Expect, "Icon missing"},
                           {Step::Error, "Icon missing. Tiger"},
                           {Step::Error, "Icon missing. Sherman"}},
                          {}},
                CheckCase{"OnlyTheUndeclaredLineFails",
                          {{Step::Expect, "Icon missing"},
                           {Step::Error, "Icon missing. Tiger"},
                           {Step::Error, SHORT}},
                          {"Unexpected error logged: " + SHORT}},
                CheckCase{"ALineRepeatedEveryFrameFailsOnce",
                          {{Step::Error, SHORT}, {Step::Error, SHORT}, {Step::Error, SHORT}},
                          {"Unexpected error logged 3 times: " + SHORT}},
                CheckCase{"AnEmptyDeclarationIsRefusedAndAllowsNothing",
                          {{Step::Expect, ""}, {Step::Error, SHORT}},
                          {"ExpectErrorLog needs the text", "Unexpected error logged: " + SHORT}}),
        [](const auto& info) { return info.param.name; });

// A component whose teardown logs an error, as one that finds its services gone would.
class FailsOnDestroy final : public engine::Component {
protected:
    // Runs while the world is being destroyed, which makes it a source of errors after the test's
    // own statements are over.
    void OnDestroy() override { GetWorld().GetLog().Error("failed in OnDestroy"); }
};

struct SourceCase {
    // A plain C string, which the name generator below turns into the std::string gtest wants.
    const char* name;
    std::function<void()> logError;  // logs an error line containing "failed"
};

class ErrorLogSourceTest : public ::testing::TestWithParam<SourceCase> {};

// The macro demands exactly one non-fatal failure containing "failed", so a source must produce
// one distinct error line and nothing else. The braces end the check inside the macro, where its
// report is still caught.
TEST_P(ErrorLogSourceTest, AnErrorFromAnyLogOfTheProcessIsChecked) {
    EXPECT_NONFATAL_FAILURE(
            {
                const ErrorLogCheck check(__FILE__, __LINE__);
                GetParam().logError();
            },
            "failed");
}

INSTANTIATE_TEST_SUITE_P(
        Sources, ErrorLogSourceTest,
        ::testing::Values(SourceCase{"HeadlessWorld",
                                     [] {
                                         // The temporary world lives until the end of the full
                                         // expression, so its log is still valid during the call.
                                         engine::HeadlessWorld().GetWorld().GetLog().Error(
                                                 "failed");
                                     }},
                          SourceCase{"World",
                                     [] {
                                         engine::World().GetLog().Error("failed");
                                     }},
                          SourceCase{"LogOfItsOwn",
                                     [] {
                                         // A log that belongs to no world reaches the check too,
                                         // because the sink is found through the process and not
                                         // through a world.
                                         engine::Log().Error("failed");
                                     }},
                          SourceCase{
                                  "WorldTeardown",
                                  [] {
                                      // No error is logged in the body. It comes when this local
                                      // is destroyed as the lambda returns, at which point the
                                      // check is still open.
                                      engine::HeadlessWorld headless;
                                      headless.LoadStartupScene("Start", [](engine::Scene& scene) {
                                          scene.CreateRoot("Faulty").AddComponent<FailsOnDestroy>();
                                      });
                                  }},
                          SourceCase{"ChildProcessOutput",
                                     [] {
                                         // Goes round the logs altogether, as text read from a
                                         // child process would.
                                         RecordErrorLine("the game failed");
                                     }}),
        [](const auto& info) { return std::string(info.param.name); });

// Passes only if a check is open: without one, both the error and the declaration would fail as
// being outside a test. Since the error is declared after it is logged, it also shows that
// matching waits for the end of the test.
TEST(ErrorLogTest, EveryTestRunsUnderACheckOfItsOwn) {
    engine::HeadlessWorld headless;
    headless.GetWorld().GetLog().Error("Scene 'NOPE' is not registered");
    ExpectErrorLog("'NOPE' is not registered");
}

}  // namespace
}  // namespace tankyard
