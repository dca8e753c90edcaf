// The game in a real window (an X server in memory, when one is installed): it ends on its own
// after --frames with exit code 0, so the sanitizer build's leak check finds nothing of ours.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RunGame.h"

TEST(WindowedRunTest, AWindowedRunEndsCleanly) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = freshTempDir("windowed");
    const std::string command = "env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER xvfb-run -a timeout 120 '" +
                                std::string(NUMZO_BINARY) + "' --frames 30 --data-dir '" + dir + "/data' > /dev/null 2> '" +
                                dir + "/err.txt'";
    const int status = std::system(command.c_str());
    const std::string err = readFile(dir + "/err.txt");
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_EQ(err.find("LeakSanitizer"), std::string::npos) << err;
}
