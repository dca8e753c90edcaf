// The man pages kept equal to --help, in Turkish (the pages as written) and in English (the pages
// po4a made from them): every option and script command in the same order, each with the words of
// its help line in that language.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameOptions.h"
#include "engine/app/CommandLine.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/i18n/MoCatalog.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Paths.h"
#include "support/RunGame.h"

namespace {

// Turns man page sections and help lines into lists of usage and text, then compares them entry by
// entry. The man side is read from the roff source and cleaned of its markup. For the game the
// other side is built from the option and command tables, for the worksheet program from the
// output of its --help. Usages must agree exactly and in order, while the man text only has to
// contain the help text, so a page may say more.
struct Entry {
    std::string usage; // "--seed N", "tap NAME|PATH"
    std::string text;
};

/// Spaces collapsed and the roff escapes of the pages undone.
std::string plain(std::string text) {
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"\\-", "-"}, {"\\(aq", "'"}, {"\\(mu", "×"}, {"\\e", "\\"}, {"\"", ""}, {"\\fB", ""},
             {"\\fI", ""}, {"\\fP", ""}, {"\\fR", ""}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return std::regex_replace(std::regex_replace(text, std::regex("\\s+"), " "), std::regex("^ | $"), "");
}

/// A man page in one language: the Turkish one as written, another as the build translated it.
struct Page {
    std::string language;
    std::string name; // "numzo.6"
};

std::string textOf(const Page& page) {
    if (page.language == eng::Translator::kSource)
        return readFile(std::string(NUMZO_SOURCE_DIR) + "/packaging/man/" + page.name);
    const std::string built = std::filesystem::path(NUMZO_BINARY).parent_path().string() + "/packaging/man/" +
                              page.language + "/man6/" + page.name + ".gz";
    FILE* pipe = popen(("gzip -dc '" + built + "'").c_str(), "r");
    std::string text;
    char buffer[4096];
    for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    if (pipe) pclose(pipe);
    return text;
}

/// The tagged paragraphs (.TP) of one section of a man page.
std::vector<Entry> manSection(const Page& page, const std::string& section) {
    std::istringstream in(textOf(page));
    const std::regex macro("^\\.(B|I|BI|IB|BR|RB|IR|RI) ");
    std::vector<Entry> entries;
    bool inside = false, tag = false;
    for (std::string line; std::getline(in, line);) {
        line = std::regex_replace(line, std::regex(" +$"), "");
        if (line.rfind(".SH ", 0) == 0) inside = plain(line.substr(4)) == section;
        if (!inside || line.rfind(".SH ", 0) == 0) continue;
        if (line == ".TP") {
            entries.push_back({});
            tag = true;
            continue;
        }
        if (entries.empty()) continue;
        line = std::regex_replace(line, macro, "");
        if (tag) entries.back().usage = plain(plain(line).substr(0, plain(line).find(", "))); // "--help, -h"
        else entries.back().text += " " + line;
        tag = false;
    }
    for (Entry& e : entries) e.text = plain(e.text);
    return entries;
}

/// The option lines of a --help text: "  --count N   how many ..." and their continuations.
std::vector<Entry> helpEntries(const std::string& help) {
    // At least two spaces must separate usage and text: "  --count N   how many" gives "--count N"
    // and "how many". A continuation is indented by four or more.
    const std::regex first("^  (--\\S+(?: [A-Z]+)?) {2,}(.*)$"), more("^ {4,}(\\S.*)$");
    std::vector<Entry> entries;
    std::istringstream in(help);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        // Lines before the first option are skipped; after it, the first line that fits neither
        // pattern ends the list.
        if (std::regex_match(line, m, first)) entries.push_back({m[1], m[2]});
        else if (!entries.empty() && std::regex_match(line, m, more)) entries.back().text.append(" ").append(m[1].str());
        else if (!entries.empty()) break;
    }
    return entries;
}

void expectSameEntries(const std::vector<Entry>& man, const std::vector<Entry>& help, const std::string& where) {
    std::vector<std::string> manUsages, helpUsages;
    for (const Entry& e : man) manUsages.push_back(e.usage);
    for (const Entry& e : help) helpUsages.push_back(e.usage);
    // Stops here when the lists differ, so the loop below can use the same index for both.
    ASSERT_EQ(manUsages, helpUsages) << where;
    for (std::size_t i = 0; i < man.size(); ++i)
        EXPECT_NE(man[i].text.find(plain(help[i].text)), std::string::npos)
            << where << " " << man[i].usage << ": \"" << man[i].text << "\" lacks \"" << plain(help[i].text) << "\"";
}

std::string helpOf(const std::string& binary, const std::string& language) {
    FILE* pipe = popen(("LANG=" + language + ".UTF-8 '" + binary + "' --help").c_str(), "r");
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) pclose(pipe);
    return out;
}

/// The headings of the pages' sections in each language.
struct Language {
    const char* code;
    const char* options;
    const char* commands;
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }
constexpr Language kLanguages[] = {{"tr", "SEÇENEKLER", "BETİK KOMUTLARI"}, {"en", "OPTIONS", "SCRIPT COMMANDS"}};

class ManPagesTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        const std::string code = GetParam().code;
        if (code == eng::Translator::kSource) return;
        if (std::system("command -v po4a > /dev/null 2>&1") != 0) GTEST_SKIP() << "po4a is not installed";
        eng::MoCatalog catalogue;
        ASSERT_TRUE(catalogue.load(eng::Translator::catalogueFile(eng::Paths::localeDir(), code)));
        eng::Translator::use(code, std::move(catalogue));
    }
    void TearDown() override { eng::Translator::useSource(); }

    Page page(const std::string& name) const { return {GetParam().code, name}; }
};

TEST_P(ManPagesTest, TheGamesPageListsItsOptionsAndScriptCommandsAsHelpDoes) {
    // --scene appends the scene list, which grows with every game; the page points to --help for it.
    std::vector<Entry> options;
    for (const eng::CommandLineOption& o : GameOptions::options())
        options.push_back({o.value.empty() ? o.flag : o.flag + " " + o.value, eng::tr(o.help)});
    options.push_back({"--help", eng::tr("bu metni gösterir")});
    expectSameEntries(manSection(page("numzo.6"), GetParam().options), options, "numzo.6 options");

    std::vector<Entry> commands;
    for (const auto& c : eng::AutomationDriver::commands())
        commands.push_back({c.arguments.empty() ? c.name : c.name + " " + c.arguments, c.help.empty() ? "" : eng::tr(c.help)});
    expectSameEntries(manSection(page("numzo.6"), GetParam().commands), commands, "numzo.6 script commands");
}

TEST_P(ManPagesTest, TheWorksheetPageListsItsOptionsAsHelpDoes) {
    const std::vector<Entry> help = helpEntries(helpOf(NUMZO_WORKSHEET_BINARY, GetParam().code));
    ASSERT_GE(help.size(), 9u); // --operation ... --help
    expectSameEntries(manSection(page("numzo-worksheet.6"), GetParam().options), help, "numzo-worksheet.6 options");
}

TEST_P(ManPagesTest, TheProgressPageListsItsOptionsAsHelpDoes) {
    const std::vector<Entry> help = helpEntries(helpOf(NUMZO_PROGRESS_BINARY, GetParam().code));
    ASSERT_GE(help.size(), 5u); // --data-dir ... --help
    expectSameEntries(manSection(page("numzo-progress.6"), GetParam().options), help, "numzo-progress.6 options");
}

INSTANTIATE_TEST_SUITE_P(Languages, ManPagesTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
