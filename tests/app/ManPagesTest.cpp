// The man pages kept equal to --help: every option and script command in the same order, each
// with the words of its help line.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/app/CommandLine.h"
#include "engine/automation/AutomationDriver.h"
#include "support/RunGame.h"

namespace {

struct Entry {
    std::string usage; // "--seed N", "tap NAME|PATH"
    std::string text;
};

/// Spaces collapsed and the roff escapes of the pages undone.
std::string plain(std::string text) {
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"\\-", "-"}, {"\\(aq", "'"}, {"\\(mu", "×"}, {"\\e", "\\"}, {"\"", ""}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return std::regex_replace(std::regex_replace(text, std::regex("\\s+"), " "), std::regex("^ | $"), "");
}

/// The tagged paragraphs (.TP) of one section of a man page.
std::vector<Entry> manSection(const std::string& page, const std::string& section) {
    std::istringstream in(readFile(std::string(NUMZO_SOURCE_DIR) + "/packaging/man/" + page));
    const std::regex macro("^\\.(B|I|BI|IB|BR|RB|IR|RI) ");
    std::vector<Entry> entries;
    bool inside = false, tag = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".SH ", 0) == 0) inside = line == ".SH " + section;
        if (!inside || line.rfind(".SH ", 0) == 0) continue;
        if (line == ".TP") {
            entries.push_back({});
            tag = true;
            continue;
        }
        if (entries.empty()) continue;
        line = std::regex_replace(line, macro, "");
        if (tag) entries.back().usage = plain(line.substr(0, line.find("\", \""))); // "--help, -h"
        else entries.back().text += " " + line;
        tag = false;
    }
    for (Entry& e : entries) e.text = plain(e.text);
    return entries;
}

/// The option lines of a --help text: "  --count N   how many ..." and their continuations.
std::vector<Entry> helpEntries(const std::string& help) {
    const std::regex first("^  (--\\S+(?: [A-Z]+)?) {2,}(.*)$"), more("^ {4,}(\\S.*)$");
    std::vector<Entry> entries;
    std::istringstream in(help);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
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
    ASSERT_EQ(manUsages, helpUsages) << where;
    for (std::size_t i = 0; i < man.size(); ++i)
        EXPECT_NE(man[i].text.find(plain(help[i].text)), std::string::npos)
            << where << " " << man[i].usage << ": \"" << man[i].text << "\" lacks \"" << plain(help[i].text) << "\"";
}

std::string helpOf(const std::string& binary) {
    FILE* pipe = popen((binary + " --help").c_str(), "r");
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) pclose(pipe);
    return out;
}

TEST(ManPagesTest, TheGamesPageListsItsOptionsAndScriptCommandsAsHelpDoes) {
    // --scene appends the scene list, which grows with every game; the page points to --help for it.
    std::map<std::string, std::string> engineHelp;
    for (const eng::CommandLineOption& o : eng::CommandLine::engineOptions()) engineHelp[o.flag] = o.help;
    std::vector<Entry> options;
    for (const eng::CommandLineOption& o : GameOptions::options())
        options.push_back({o.value.empty() ? o.flag : o.flag + " " + o.value,
                           engineHelp.count(o.flag) ? engineHelp[o.flag] : o.help});
    options.push_back({"--help", "show this text"});
    expectSameEntries(manSection("numzo.6", "OPTIONS"), options, "numzo.6 OPTIONS");

    std::vector<Entry> commands;
    for (const auto& c : eng::AutomationDriver::commands())
        commands.push_back({c.arguments.empty() ? c.name : c.name + " " + c.arguments, c.help});
    expectSameEntries(manSection("numzo.6", "SCRIPT COMMANDS"), commands, "numzo.6 SCRIPT COMMANDS");
}

TEST(ManPagesTest, TheWorksheetPageListsItsOptionsAsHelpDoes) {
    const std::vector<Entry> help = helpEntries(helpOf(NUMZO_WORKSHEET_BINARY));
    ASSERT_GE(help.size(), 9u); // --operation ... --help
    expectSameEntries(manSection("numzo-worksheet.6", "OPTIONS"), help, "numzo-worksheet.6 OPTIONS");
}

TEST(ManPagesTest, TheProgressPageListsItsOptionsAsHelpDoes) {
    const std::vector<Entry> help = helpEntries(helpOf(NUMZO_PROGRESS_BINARY));
    ASSERT_GE(help.size(), 5u); // --data-dir ... --help
    expectSameEntries(manSection("numzo-progress.6", "OPTIONS"), help, "numzo-progress.6 OPTIONS");
}

} // namespace
