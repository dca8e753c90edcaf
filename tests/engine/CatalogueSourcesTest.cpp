// The catalogue a translator works from matches the sources: no text shown untranslatable because
// it is missing from po/numzo.pot, and no text left there that nothing shows any more.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

std::set<std::string> msgids(const std::string& text) {
    std::set<std::string> ids;
    static const std::regex id(R"re(^msgid "(.+)"$)re", std::regex::multiline);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it)
        ids.insert((*it)[1]);
    return ids;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CatalogueSourcesTest, TheTemplateHoldsExactlyTheTextsTheSourcesTranslate) {
    if (std::system("command -v xgettext > /dev/null 2>&1") != 0) GTEST_SKIP() << "xgettext is not installed";
    const std::filesystem::path root = NUMZO_SOURCE_DIR;
    const std::filesystem::path fresh = std::filesystem::temp_directory_path() / ("numzo-fresh-" + std::to_string(getpid()) + ".pot");
    const std::string command = "cd '" + root.string() +
                                "' && find src app -name '*.cpp' -o -name '*.h' | sort | xgettext --from-code=UTF-8 "
                                "--language=C++ --keyword= --keyword=tr --keyword=trn:1,2 --keyword=textIn:1c,2 "
                                "--keyword=trLater -f - -o '" +
                                fresh.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> used = msgids(readAll(fresh));
    const std::set<std::string> listed = msgids(readAll(root / "po" / "numzo.pot"));
    std::filesystem::remove(fresh);
    ASSERT_FALSE(used.empty());
    for (const std::string& text : used) EXPECT_TRUE(listed.count(text)) << "not in po/numzo.pot: " << text;
    for (const std::string& text : listed) EXPECT_TRUE(used.count(text)) << "no longer in the sources: " << text;
}

} // namespace
