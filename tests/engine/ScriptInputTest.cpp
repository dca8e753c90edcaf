// Script lines from a pipe: whole lines out of whatever arrived, however the writes split them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "engine/app/ScriptInput.h"

using eng::ScriptInput;

namespace {

// Feeds ScriptInput through a real pipe: tests write pieces of text into fds[1] and read lines
// from fds[0] with next(), which answers Line, Nothing or End. The writer may close early to
// signal the end; TearDown() closes what is left.
class ScriptInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(fds), 0); }
    void TearDown() override {
        closeWriter();
        ::close(fds[0]);
    }
    // This member hides the system call of the same name, hence the :: inside.
    void write(const std::string& text) { ASSERT_EQ(::write(fds[1], text.data(), text.size()), ssize_t(text.size())); }
    void closeWriter() {
        if (fds[1] >= 0) ::close(fds[1]);
        // The -1 keeps TearDown() from closing the same number twice.
        fds[1] = -1;
    }
    /// Every line available now, without waiting.
    std::vector<std::string> linesNow(ScriptInput& in) {
        std::vector<std::string> got;
        std::string line;
        while (in.next(line, 0) == ScriptInput::Next::Line) got.push_back(line);
        return got;
    }
    int fds[2] = {-1, -1};
};

TEST_F(ScriptInputTest, TwoLinesInOneWriteAreBothThereAtOnce) {
    ScriptInput in(fds[0]);
    write("tap Level1\necho done\n");
    EXPECT_EQ(linesNow(in), (std::vector<std::string>{"tap Level1", "echo done"}));
    std::string line;
    EXPECT_EQ(in.next(line, 0), ScriptInput::Next::Nothing) << "nothing more has arrived";
}

// "wai" and "t 1\r\nfra" give "wait 1"; "fra" is kept until "mes 2\n" completes it.
TEST_F(ScriptInputTest, AHalfLineWaitsForTheRestAndCarriageReturnsGo) {
    ScriptInput in(fds[0]);
    write("wai");
    EXPECT_TRUE(linesNow(in).empty());
    write("t 1\r\nfra");
    EXPECT_EQ(linesNow(in), (std::vector<std::string>{"wait 1"}));
    write("mes 2\n");
    EXPECT_EQ(linesNow(in), (std::vector<std::string>{"frames 2"}));
}

TEST_F(ScriptInputTest, TheEndKeepsALastLineWithoutNewlineThenSaysEnd) {
    ScriptInput in(fds[0]);
    write("echo a\nquit");
    closeWriter();
    std::string line;
    // With the writer closed, the pipe has either data or its end to report, so these reads cannot
    // hang.
    ASSERT_EQ(in.next(line, -1), ScriptInput::Next::Line);
    EXPECT_EQ(line, "echo a");
    ASSERT_EQ(in.next(line, -1), ScriptInput::Next::Line);
    EXPECT_EQ(line, "quit");
    EXPECT_EQ(in.next(line, -1), ScriptInput::Next::End);
    // Asking again after the end gives End, not Nothing.
    EXPECT_EQ(in.next(line, 0), ScriptInput::Next::End);
}

TEST_F(ScriptInputTest, ALongLineInManyPiecesComesWholeAndTheLinesAfterItToo) {
    ScriptInput in(fds[0]);
    std::string expected;
    for (int piece = 0; piece < 300; ++piece) {
        const std::string text(1000, static_cast<char>('a' + piece % 26));
        expected += text;
        write(text);
        EXPECT_TRUE(linesNow(in).empty());
    }
    write("\necho a\necho b\nha");
    EXPECT_EQ(linesNow(in), (std::vector<std::string>{expected, "echo a", "echo b"}));
    write("lf\n");
    EXPECT_EQ(linesNow(in), (std::vector<std::string>{"half"}));
}

} // namespace
