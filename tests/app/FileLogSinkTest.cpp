/*
 * Checks how FileLogSink keeps a bounded set of log files. The current log moves to .1, .1 to .2
 * and so on, both when a sink opens and when a line would pass the size cap, and the oldest file
 * drops out. When a move fails, the existing logs must stay as they are. The tests fill a
 * temporary folder, write through a sink and compare whole files.
 */
#include "app/FileLogSink.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tankyard {
namespace {

using engine::LogLevel;

// Reads bytes as they are. A missing file gives the same empty text as an empty one, so absence is
// tested with exists instead.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class FileLogSinkTest : public testing::Test {
protected:
    std::filesystem::path Kept(int number) const {
        return folder.Path() / ("tankyard.log." + std::to_string(number));
    }

    // Sixteen bytes in the file, as "[info] line 07x\n".
    static std::string Line(int number) {
        return "line " + std::string(number < 10 ? "0" : "") + std::to_string(number) + "x";
    }

    static std::string Written(int number) { return "[info] " + Line(number) + "\n"; }

    // Must stay above the file path, which is initialised from it; members are built in the order
    // they are declared.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "tankyard.log";
};

TEST_F(FileLogSinkTest, StartMovesThePreviousLogsOnAndDropsTheOldest) {
    std::ofstream(file) << "run 3\n";
    std::ofstream(Kept(1)) << "run 2\n";
    std::ofstream(Kept(2)) << "run 1\n";

    FileLogSink sink(file);
    ASSERT_TRUE(sink.IsOpen());
    sink.Write(LogLevel::Warning, "run 4");

    // The sink is still open here, so each line has to reach the file as it is written and not
    // only on closing.
    EXPECT_EQ(ReadAll(file), "[warning] run 4\n");
    EXPECT_EQ(ReadAll(Kept(1)), "run 3\n");
    EXPECT_EQ(ReadAll(Kept(2)), "run 2\n");
    EXPECT_FALSE(std::filesystem::exists(Kept(3)));
}

TEST_F(FileLogSinkTest, LineBeyondTheCapStartsANewFileAndTheNewestLinesAreKept) {
    // Three lines of 16 bytes fill 48 exactly, and the next one starts a new file. Ten lines fall
    // into 1-3, 4-6, 7-9 and 10, and with two kept files the first group is gone.
    FileLogSink sink(file, {.maxBytes = 48, .keptFiles = 2});
    for (int number = 1; number <= 10; ++number) {
        sink.Write(LogLevel::Info, Line(number));
    }

    EXPECT_EQ(ReadAll(file), Written(10));
    EXPECT_EQ(ReadAll(Kept(1)), Written(7) + Written(8) + Written(9));
    EXPECT_EQ(ReadAll(Kept(2)), Written(4) + Written(5) + Written(6));
    EXPECT_FALSE(std::filesystem::exists(Kept(3)));
}

TEST_F(FileLogSinkTest, LineLongerThanTheCapIsWrittenWholeInAFileOfItsOwn) {
    // "[info] short" and its line end take 13 of the 20 bytes. The long line needs 109, so the
    // short one is moved on first.
    FileLogSink sink(file, {.maxBytes = 20, .keptFiles = 1});
    const std::string longLine(100, 'x');
    sink.Write(LogLevel::Info, "short");
    sink.Write(LogLevel::Error, longLine);

    EXPECT_EQ(ReadAll(file), "[error] " + longLine + "\n");
    EXPECT_EQ(ReadAll(Kept(1)), "[info] short\n");
}

// A folder in the way of a kept file stands for any move that fails.
TEST_F(FileLogSinkTest, LogThatCannotBeMovedOnIsNeverWrittenOver) {
    std::ofstream(file) << "the last run's log\n";
    std::ofstream(Kept(1)) << "the run before\n";
    // The inner folder keeps Kept(2) from being empty, so it can be neither replaced by a file nor
    // simply removed.
    std::filesystem::create_directories(Kept(2) / "in the way");

    const FileLogSink sink(file);

    EXPECT_FALSE(sink.IsOpen());
    EXPECT_EQ(ReadAll(file), "the last run's log\n");
    EXPECT_EQ(ReadAll(Kept(1)), "the run before\n");
}

TEST_F(FileLogSinkTest, FullLogThatCannotBeMovedOnEndsWithALineSayingSo) {
    FileLogSink sink(file, {.maxBytes = 32, .keptFiles = 1});
    sink.Write(LogLevel::Info, Line(1));
    std::filesystem::create_directories(Kept(1) / "in the way");
    for (int number = 2; number <= 5; ++number) {
        sink.Write(LogLevel::Info, Line(number));
    }

    EXPECT_EQ(ReadAll(file), Written(1) + Written(2) +
                                     "[error] FileLogSink :: the log reached its cap of 32 bytes "
                                     "and cannot move on to " +
                                     Kept(1).string() + "; later lines are not kept\n");
}

}  // namespace
}  // namespace tankyard
