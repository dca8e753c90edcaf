// Option values at and past their limits: numbers that do not fit, a script that is no file, an
// empty data folder, and a window with no display to show it on, each refused with exit code 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "support/RunGame.h"

namespace {

// Feeds option lists to the parser in process and checks the error text, then runs the real binary
// through a shell and checks its exit code and error output. Both halves use values at or just
// past a limit, along with malformed ones. The helper puts a program name in front, because the
// parser takes an argc/argv pair, and collects the pointers only once all the strings are in
// place. They stay valid for the whole call, since the strings belong to the by-value argument.
eng::AppOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "numzo");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return GameOptions::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineLimitsTest, NumbersAreTakenOnlyWhenTheyFit) {
    struct Case {
        std::vector<std::string> args;
        /// Part of the message, or "" when the arguments are fine.
        const char* error;
    };
    const Case cases[] = {
        {{"--frames", "2147483647"}, ""},
        {{"--frames", "2147483648"}, "--frames 0 ile 2147483647 arasında bir tam sayı ister"},
        {{"--frames", "4294967295"}, "--frames 0 ile 2147483647 arasında bir tam sayı ister"},
        {{"--frames", "1e3"}, "--frames 0 ile 2147483647 arasında bir tam sayı ister"},
        {{"--frames", " 5"}, "--frames 0 ile 2147483647 arasında bir tam sayı ister"},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "99999999999999999999"}, "--seed 0 ile 18446744073709551615 arasında bir tam sayı ister"},
        {{"--seed", "-1"}, "--seed 0 ile 18446744073709551615 arasında bir tam sayı ister"},
        {{"--window", "16384x16384"}, ""},
        {{"--window", "4294967396x4294967396"}, "--window 100x100 ile 16384x16384 arasında GENİŞLİKxYÜKSEKLİK ister"},
        {{"--window", "16385x900"}, "--window 100x100 ile 16384x16384 arasında GENİŞLİKxYÜKSEKLİK ister"},
        {{"--window", "540x960x2"}, "--window 100x100 ile 16384x16384 arasında GENİŞLİKxYÜKSEKLİK ister"},
        {{"--window", "+540x960"}, "--window 100x100 ile 16384x16384 arasında GENİŞLİKxYÜKSEKLİK ister"},
        {{"--data-dir", ""}, "--data-dir bir klasör ister"},
        {{"--script", ""}, "--script bir dosya ister"},
        {{"--script", "/no/such/script.txt"}, "/no/such/script.txt betiği okunamıyor"},
        {{"--script", "/"}, "/ betiği bir dosya değil"},
        {{"--script", "-"}, ""},
    };
    for (const Case& c : cases) {
        const std::string error = parse(c.args).error;
        if (*c.error)
            EXPECT_THAT(error, ::testing::HasSubstr(c.error)) << c.args.front() << " " << c.args.back();
        else
            EXPECT_EQ(error, "") << c.args.front() << " " << c.args.back();
    }
    EXPECT_EQ(parse({"--frames", "2147483647"}).frames, 2147483647);
    EXPECT_EQ(parse({"--seed", "18446744073709551615"}).seed, 18446744073709551615ull);
}

int exitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. A shell ended by a signal gives -1,
    // which cannot pass for the expected 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLineLimitsTest, TheBinaryRefusesThemWithExitCodeTwo) {
    const std::string dir = freshTempDir("limits");
    const std::string game = std::string("'") + NUMZO_BINARY + "' --mute --data-dir '" + dir + "/data'";
    const std::string log = " 2> '" + dir + "/err.txt'";
    EXPECT_EQ(exitCodeOf("timeout 60 " + game + " --headless --script '" + dir + "'" + log), 2);
    EXPECT_THAT(readFile(dir + "/err.txt"), ::testing::HasSubstr("bir dosya değil"));
    EXPECT_EQ(exitCodeOf("timeout 60 " + game + " --headless --frames 4294967295" + log), 2);

    // No display and no --headless: nothing would ever show the window, so nothing could end it.
    EXPECT_EQ(exitCodeOf("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 " + game + log), 2);
    EXPECT_THAT(readFile(dir + "/err.txt"), ::testing::HasSubstr("--headless"));
    std::filesystem::remove_all(dir);
}

} // namespace
