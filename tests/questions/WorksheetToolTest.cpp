// The numzo-worksheet tool from outside: its output, its repeatability and its refusals.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Tests the worksheet program as a separate process, through its exit status and printed text
// alone. run() starts it through the shell and collects both in a ToolRun; jsonLines() and
// readSheet() then turn the text into values that can be compared. The JSON output also serves as
// the reference for the HTML sheet: the same arguments and seed must give the same answers in
// both. Repeatability rests on the --seed argument, because the tests cannot reach the random
// state of another process.
struct ToolRun {
    int status;
    std::string out;
};

ToolRun run(const std::string& args, bool withErrors = false, const std::string& environment = "") {
    const std::string command = environment + NUMZO_WORKSHEET_BINARY + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Expects one complete JSON value per line. A line that does not parse throws and fails the test,
// while empty output gives an empty vector, so callers check the size before they index.
std::vector<nlohmann::json> jsonLines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(WorksheetToolTest, JsonQuestionsCarryTheRecordFields) {
    const ToolRun r = run("--operation Mixed --level 30 --count 40 --seed 7 --json");
    ASSERT_EQ(r.status, 0);
    const auto lines = jsonLines(r.out);
    ASSERT_EQ(lines.size(), 40u);
    for (const auto& q : lines) {
        const std::string text = q.at("Question");
        EXPECT_EQ(std::count(text.begin(), text.end(), '?'), 1) << text;
        const int answer = q.at("Anwers");
        const auto options = q.at("Options").get<std::vector<std::string>>();
        ASSERT_EQ(options.size(), 4u);
        EXPECT_EQ(std::count(options.begin(), options.end(), std::to_string(answer)), 1);
        const int op = q.at("OperationType");
        // The sheet was asked for as Mixed, but each record must name the operation that was
        // really drawn, 1 to 4.
        EXPECT_GE(op, 1);
        EXPECT_LE(op, 4);
    }
}

TEST(WorksheetToolTest, SameSeedPrintsTheSameSheet) {
    const ToolRun first = run("--operation Plus --level 12 --count 20 --seed 5");
    const ToolRun second = run("--operation Plus --level 12 --count 20 --seed 5");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    // One line per question, and the last one ends with a line break too.
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 20);
    EXPECT_NE(first.out.find("answer:"), std::string::npos);
    // A different seed has to change the sheet; otherwise equal output above could also come from
    // a seed that is ignored.
    EXPECT_NE(run("--operation Plus --level 12 --count 20 --seed 6").out, first.out);
}

TEST(WorksheetToolTest, NumberSetsAndBubblePairs) {
    const auto numbers = jsonLines(run("--numbers --level 3 --json").out);
    // Without --count a number set is printed once, as a single record.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].at("Numbers").get<std::vector<int>>(),
              (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));

    const ToolRun bubble = run("--bubble --level 95 --count 5 --seed 1 --json");
    ASSERT_EQ(bubble.status, 0);
    const auto pairs = jsonLines(bubble.out);
    ASSERT_EQ(pairs.size(), 5u);
    for (const auto& p : pairs) {
        // Level 95 puts the goal at 10 * 95 = 950 or more and the start at 949 or less.
        EXPECT_GE(p.at("Destination").get<int>(), 950);
        EXPECT_LE(p.at("Source").get<int>(), 949);
    }
}

TEST(WorksheetToolTest, BadArgumentsAreRefusedWithAMessage) {
    // The cases cover missing arguments, unknown names, values just outside their limits (level 0
    // and 101, count 0, seed -1, 31 questions on an HTML sheet), text where a number belongs, an
    // option without its value and modes that exclude each other.
    for (const char* args : {"", "--operation Plus", "--operation Foo --level 3", "--operation None --level 3",
                             "--operation Plus --level 0", "--operation Plus --level 101", "--operation Plus --level x",
                             "--operation Plus --level 3 --count 0", "--operation Plus --level 3 --seed -1",
                             "--operation Plus --numbers --level 3", "--level", "--operation Plus --level 3 --bogus",
                             "--html --numbers --level 3", "--html --json --operation Plus --level 3",
                             "--html --operation Plus --level 3 --count 31"}) {
        // Error output is merged in, so the message is found whichever stream it was written to.
        const ToolRun r = run(args, true);
        EXPECT_NE(r.status, 0) << args;
        EXPECT_NE(r.out.find("numzo-worksheet: "), std::string::npos) << args << ": " << r.out;
    }
    const ToolRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--operation NAME"), std::string::npos);
}

/// The items of the sheet's lists with their tags taken out, page by page: the questions
/// and the key, each box shown as "?" ("10−?=1"), and what the key's boxes hold.
struct Sheet {
    // questions and key run in parallel by position; answers gets one entry per box in the key, so
    // it matches them in length only when each item has exactly one box.
    std::vector<std::string> questions, key, answers;
};

Sheet readSheet(const std::string& html) {
    Sheet sheet;
    // The dot does not match a line break, so an item must stand on a line of its own; two on one
    // line would be read as one.
    const std::regex item("<li><span class=\"n\">\\d+\\.</span>(.*)</li>"), box("<span class=\"box\">([^<]*)</span>"),
        tag("<[^>]*>");
    // If the key section is missing this is npos, the largest value; no item then counts as part
    // of the key, and the size checks in the test fail.
    const std::size_t keyStart = html.find("<section class=\"page key\">");
    for (std::sregex_iterator i(html.begin(), html.end(), item), end; i != end; ++i) {
        const bool key = static_cast<std::size_t>(i->position()) > keyStart;
        // A copy, because the box iterator below points into it; the text may be changed only
        // after that loop has finished.
        std::string text = (*i)[1];
        if (key)
            for (std::sregex_iterator b(text.begin(), text.end(), box); b != end; ++b) sheet.answers.push_back((*b)[1]);
        // Boxes must be replaced before the other tags are removed. The other way round the key
        // would keep the box's content and read "10−9=1" instead of "10−?=1".
        text = std::regex_replace(std::regex_replace(text, box, "?"), tag, "");
        (key ? sheet.key : sheet.questions).push_back(text);
    }
    return sheet;
}

TEST(WorksheetToolTest, TheHtmlSheetIsOnePageOfQuestionsAndAKeyThatMatchesThem) {
    struct Case {
        const char* operation;
        int level;
    };
    const std::regex printed("([0-9?()=+]|−|×|÷)+");
    for (const Case c : {Case{"Minus", 12}, Case{"Multiply", 40}, Case{"DividedBy", 60}, Case{"Mixed", 30},
                         Case{"DividedByOperation", 50}, Case{"MixedAndBrackets", 90}, Case{"Equation", 100}}) {
        const std::string args = std::string("--operation ") + c.operation + " --level " + std::to_string(c.level);
        const ToolRun html = run("--html " + args + " --seed 4");
        ASSERT_EQ(html.status, 0) << args;
        const Sheet sheet = readSheet(html.out);
        // The same draws, with the questions already on the sheet left out.
        std::vector<nlohmann::json> json;
        std::set<std::string> seen;
        for (const nlohmann::json& q : jsonLines(run("--json --count 400 --seed 4 " + args).out))
            if (seen.insert(q.at("Question").get<std::string>()).second) json.push_back(q);
        ASSERT_GE(json.size(), 20u) << args;
        ASSERT_EQ(sheet.questions.size(), 20u) << args; // twenty by default
        ASSERT_EQ(sheet.key.size(), 20u);
        ASSERT_EQ(sheet.answers.size(), 20u);
        for (std::size_t n = 0; n < 20; ++n) {
            EXPECT_EQ(sheet.answers[n], std::to_string(json[n].at("Anwers").get<int>())) << args << " #" << n + 1;
            EXPECT_EQ(sheet.questions[n], sheet.key[n]) << args;
            // What a child reads: digits, the box, the brackets and the printed signs only.
            EXPECT_TRUE(std::regex_match(sheet.questions[n], printed)) << sheet.questions[n];
        }
    }
}

TEST(WorksheetToolTest, TheHtmlSheetIsSelfContainedA4WithTurkishHeadings) {
    const ToolRun r = run("--html --operation Minus --level 12 --count 7 --seed 3");
    ASSERT_EQ(r.status, 0);
    // The last part is the command itself: the sheet must carry the arguments and the seed that
    // print it again.
    for (const char* part : {"<html lang=\"tr\">", "size: A4 portrait", "<h1>Çıkarma</h1>", "Seviye 12",
                             "Adım Soyadım:", "Tarih:", "<h1>Cevap Anahtarı</h1>", "data:font/ttf;base64,",
                             "numzo-worksheet --html --operation Minus --level 12 --count 7 --seed 3"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    // A url( with embedded data stays allowed, since the font is carried inside the page; only
    // paths and file addresses are refused.
    for (const char* outside : {"http:", "https:", "<link", "<script", "<img", "url(/", "url(file"})
        EXPECT_EQ(r.out.find(outside), std::string::npos) << outside;
    EXPECT_EQ(readSheet(r.out).questions.size(), 7u);
}

TEST(WorksheetToolTest, TheSheetSpeaksTheSystemsLanguage) {
    const ToolRun r = run("--html --operation Minus --level 12 --count 7 --seed 3", false, "LANG=en_US.UTF-8 ");
    ASSERT_EQ(r.status, 0);
    for (const char* part : {"<html lang=\"en\">", "<h1>Subtraction</h1>", "Level 12", "My name:", "<h1>Answer Key</h1>"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    EXPECT_EQ(r.out.find("Seviye"), std::string::npos);
}

TEST(WorksheetToolTest, ASheetNeverAsksTheSameQuestionTwice) {
    struct Case {
        const char* args;
        std::size_t questions; // what the level holds, when fewer than asked
    };
    // Level 1 of subtraction holds 21 different questions (a - b with 0 <= b <= a <= 5).
    for (const Case c : {Case{"--operation Minus --level 1 --count 30", 21}, Case{"--operation Plus --level 1 --count 30", 30},
                         Case{"--operation DividedBy --level 2 --count 30", 30},
                         Case{"--operation Multiply --level 3 --count 30", 30}}) {
        for (const char* seed : {"1", "2", "3"}) {
            const std::string args = std::string("--html ") + c.args + " --seed " + seed;
            const ToolRun r = run(args, true);
            ASSERT_EQ(r.status, 0) << args;
            const Sheet sheet = readSheet(r.out);
            EXPECT_EQ(sheet.questions.size(), c.questions) << args;
            const std::set<std::string> distinct(sheet.questions.begin(), sheet.questions.end());
            EXPECT_EQ(distinct.size(), sheet.questions.size()) << args;
            // A shorter sheet says why.
            EXPECT_EQ(r.out.find("yalnızca 21 farklı soru var") != std::string::npos, c.questions < 30) << args;
        }
    }
}

TEST(WorksheetToolTest, TheTitleNamesWhatTheSheetHolds) {
    struct Case {
        const char* operation;
        int level;
        const char* title;
    };
    // Three operations write divisions with "/" only, so their sheets are division sheets.
    for (const Case c : {Case{"Minus", 12, "Çıkarma"}, Case{"DividedBy", 40, "Bölme"}, Case{"Mixed", 30, "Karışık İşlemler"},
                         Case{"MixedAndBrackets", 90, "Bölme"}, Case{"DividedByOperation", 50, "Bölme"},
                         Case{"Equation", 100, "Bölme"}}) {
        const ToolRun r = run(std::string("--html --seed 5 --operation ") + c.operation + " --level " + std::to_string(c.level));
        ASSERT_EQ(r.status, 0) << c.operation;
        EXPECT_NE(r.out.find(std::string("<h1>") + c.title + "</h1>"), std::string::npos) << c.operation;
        EXPECT_NE(r.out.find(std::string("<title>Numzo: ") + c.title + ","), std::string::npos) << c.operation;
        EXPECT_NE(r.out.find(std::string(c.title) + " sayfasının cevapları"), std::string::npos) << c.operation;
    }
}

/// The cells of each question row, as the classes of the grid's children ("v" a number or a
/// box, "s" a sign, "" an empty place) with what they show, box as "?".
std::vector<std::vector<std::string>> rowsOf(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    const std::regex row("<span class=\"q\">(.*)</span></li>"),
        cell("<span(?: class=\"([vs])\")?>((?:<span class=\"box\">[^<]*</span>)|[^<]*)</span>");
    const std::size_t keyStart = html.find("<section class=\"page key\">");
    for (std::sregex_iterator r(html.begin(), html.end(), row), end; r != end; ++r) {
        if (static_cast<std::size_t>(r->position()) > keyStart) break;
        std::vector<std::string> cells;
        const std::string text = (*r)[1];
        for (std::sregex_iterator c(text.begin(), text.end(), cell); c != end; ++c) {
            const std::string shown = (*c)[2];
            cells.push_back(std::string((*c)[1]) + ":" + (shown.find("box") != std::string::npos ? "?" : shown));
        }
        rows.push_back(cells);
    }
    return rows;
}

TEST(WorksheetToolTest, EveryRowStandsInTheSameColumnsSoBoxesLineUp) {
    struct Case {
        const char* args;
        std::size_t columns;
    };
    // Level 25 has all three places of the box; Mixed mixes the four signs.
    for (const Case c : {Case{"--operation Plus --level 25", 5}, Case{"--operation Mixed --level 40", 5},
                         Case{"--operation DividedBy --level 60", 5}}) {
        const ToolRun r = run(std::string("--html --count 30 --seed 8 ") + c.args);
        ASSERT_EQ(r.status, 0) << c.args;
        std::smatch tmpl;
        ASSERT_TRUE(std::regex_search(r.out, tmpl, std::regex("\\.q \\{ grid-template-columns:((?: [0-9.]+em)+); \\}")))
            << c.args;
        std::istringstream widths(tmpl[1].str());
        std::size_t templateColumns = 0;
        for (std::string w; widths >> w;) ++templateColumns;
        EXPECT_EQ(templateColumns, c.columns) << c.args;
        const auto rows = rowsOf(r.out);
        ASSERT_EQ(rows.size(), 30u) << c.args;
        std::set<std::size_t> boxColumns;
        for (const auto& cells : rows) {
            ASSERT_EQ(cells.size(), c.columns) << c.args;
            EXPECT_EQ(cells[3], "s:=") << c.args << ": the \"=\" of every row in one column";
            for (std::size_t k = 0; k < cells.size(); ++k) {
                if (cells[k] == "v:?") boxColumns.insert(k);
                // Numbers and boxes in the value columns, signs between them.
                EXPECT_EQ(cells[k][0], k % 2 == 0 ? 'v' : 's') << c.args << " column " << k << ": " << cells[k];
            }
        }
        EXPECT_FALSE(boxColumns.empty());
    }
}

} // namespace
