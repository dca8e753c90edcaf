// The catalogue a translator works from matches the sources (the program's and the desktop entry's
// and metainfo's): no text shown untranslatable because it is missing from po/numzo.pot, and no
// text left there that nothing shows any more.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

/// The msgids of a catalogue, each joined from the lines it is wrapped over.
std::set<std::string> msgids(const std::string& text) {
    std::set<std::string> ids;
    std::istringstream lines(text);
    std::string line, id;
    bool inId = false;
    const auto quoted = [](const std::string& l, std::size_t from) { return l.substr(from, l.size() - from - 1); };
    while (std::getline(lines, line)) {
        if (line.rfind("msgid \"", 0) == 0) {
            id = quoted(line, 7);
            inId = true;
        } else if (inId && line.rfind('"', 0) == 0) {
            id += quoted(line, 1);
        } else if (inId) {
            if (!id.empty()) ids.insert(id);
            inId = false;
        }
    }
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
                                "--keyword=trLater --keyword=trnLater:1,2 -f - -o '" +
                                fresh.string() +
                                "' && xgettext --from-code=UTF-8 --join-existing -o '" + fresh.string() +
                                "' packaging/com.example.numzo.desktop.in packaging/com.example.numzo.metainfo.xml.in";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> used = msgids(readAll(fresh));
    const std::set<std::string> listed = msgids(readAll(root / "po" / "numzo.pot"));
    std::filesystem::remove(fresh);
    ASSERT_FALSE(used.empty());
    for (const std::string& text : used) EXPECT_TRUE(listed.count(text)) << "not in po/numzo.pot: " << text;
    for (const std::string& text : listed) EXPECT_TRUE(used.count(text)) << "no longer in the sources: " << text;
}

TEST(CatalogueSourcesTest, TheManPagesTemplateHoldsExactlyTheTextsOfThePages) {
    if (std::system("command -v po4a > /dev/null 2>&1") != 0) GTEST_SKIP() << "po4a is not installed";
    const std::filesystem::path root = NUMZO_SOURCE_DIR;
    const std::filesystem::path fresh = std::filesystem::temp_directory_path() / ("numzo-man-" + std::to_string(getpid()));
    std::filesystem::create_directories(fresh / "po" / "man");
    const std::string command = "cd '" + root.string() + "' && po4a --force --no-translations --srcdir . --destdir '" +
                                fresh.string() + "' po/man/po4a.cfg > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> used = msgids(readAll(fresh / "po" / "man" / "numzo-man.pot"));
    const std::set<std::string> listed = msgids(readAll(root / "po" / "man" / "numzo-man.pot"));
    std::filesystem::remove_all(fresh);
    ASSERT_FALSE(used.empty());
    for (const std::string& text : used) EXPECT_TRUE(listed.count(text)) << "not in po/man/numzo-man.pot: " << text;
    for (const std::string& text : listed) EXPECT_TRUE(used.count(text)) << "no longer in the pages: " << text;
}

// English is kept complete; another language may grow a text at a time, the rest shown in Turkish.
TEST(CatalogueSourcesTest, EnglishTranslatesEveryTextWithoutDoubt) {
    if (std::system("command -v msgfmt > /dev/null 2>&1") != 0) GTEST_SKIP() << "msgfmt is not installed";
    const std::filesystem::path root = NUMZO_SOURCE_DIR;
    for (const std::filesystem::path& catalogue : {root / "po" / "en.po", root / "po" / "man" / "en.po"}) {
        const std::string command = "msgfmt --check --statistics -o /dev/null '" + catalogue.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string said;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
        EXPECT_EQ(pclose(pipe), 0) << catalogue << ": " << said;
        // "12 translated messages, 1 fuzzy translation, 2 untranslated messages."
        EXPECT_NE(said.find("translated messages"), std::string::npos) << catalogue << ": " << said;
        EXPECT_EQ(said.find("fuzzy"), std::string::npos) << catalogue << ": " << said;
        EXPECT_EQ(said.find("untranslated"), std::string::npos) << catalogue << ": " << said;
    }
}

} // namespace
