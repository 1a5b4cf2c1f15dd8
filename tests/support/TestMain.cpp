// The main of every test executable: GoogleTest and GoogleMock, with each test run under a check
// of the error lines it logs.
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ErrorLog.h"

namespace tankyard {
namespace {

// Opens a check when a test starts and ends it after the fixture is gone, so that error lines
// of a world's teardown count too.
class ErrorLogListener final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override {
        check_.emplace(test.file(), test.line());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { check_.reset(); }

private:
    std::optional<ErrorLogCheck> check_;
};

}  // namespace
}  // namespace tankyard

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new tankyard::ErrorLogListener);
    return RUN_ALL_TESTS();
}
