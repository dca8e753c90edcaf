// The tree with CMake's default generator, as a plain `cmake -S . -B b && cmake --build b` makes
// it: it configures, and the rule that writes the compressed man pages and changelog into a
// folder of the build tree (which Ninja makes on its own and Make does not) builds.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/RunGame.h"

namespace {

struct Shell {
    int status = -1;
    std::string output;
};

Shell shell(const std::string& command) {
    Shell run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(MakefilesBuildTest, AMakefilesTreeBuildsThePackagingFiles) {
    if (shell("command -v make").status != 0) GTEST_SKIP() << "make is not installed";
    const std::string tree = freshTempDir("makefiles");
    const std::string cmake = std::string("'") + NUMZO_CMAKE + "'";
    const Shell configure = shell(cmake + " -S '" + NUMZO_SOURCE_DIR + "' -B '" + tree +
                                  "' -G 'Unix Makefiles' -DNUMZO_TESTS=OFF -DNUMZO_BENCH=OFF");
    const Shell build = configure.status == 0 ? shell(cmake + " --build '" + tree + "' --target numzo_packaging_files")
                                              : Shell{};
    const bool made = std::filesystem::is_regular_file(tree + "/packaging/numzo.6.gz") &&
                      std::filesystem::is_regular_file(tree + "/packaging/changelog.gz");
    std::filesystem::remove_all(tree);
    ASSERT_EQ(configure.status, 0) << configure.output;
    EXPECT_EQ(build.status, 0) << build.output;
    EXPECT_TRUE(made);
}

} // namespace
