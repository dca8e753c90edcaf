// numzo-worksheet: prints practice questions, number sets and bubble start/goal pairs
// from the game's own generators, for printed sheets and for checking the difficulty curve.
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameOptions.h"
#include "app/WorksheetPage.h"
#include "engine/Random.h"
#include "engine/platform/Paths.h"
#include "kit/MenuCatalog.h"
#include "model/EnumOperationType.h"
#include "questions/BubbleQuestionGenerate.h"
#include "questions/DividedBy.h"
#include "questions/GenerateNumbers.h"
#include "questions/QuestionFactory.h"

namespace {

// Every game type with an operation has 100 levels; the generators get it as the top level.
constexpr int kMaxLevel = 100;
// parse() compares the count with this for text and JSON; --html is held to kMaxQuestions before
// that.
constexpr int kMaxCount = 10000;
// A page of twenty: ten rows of two, digits still large.
constexpr int kSheetCount = 20;

// Printed to std::cout for --help and to std::cerr after a wrong argument. Its numbers are plain
// text and do not follow the constants.
const char* const kUsage =
    "Usage:\n"
    "  numzo-worksheet --operation NAME --level N [--count N] [--seed N] [--json | --html]\n"
    "  numzo-worksheet --numbers --level N [--count N] [--seed N] [--json]\n"
    "  numzo-worksheet --bubble --level N [--count N] [--seed N] [--json]\n"
    "\n"
    "  --operation NAME  questions of one operation: Plus, Minus, Multiply, DividedBy, Mixed,\n"
    "                    DividedByOperation, MixedAndBrackets, Equation\n"
    "  --numbers         the ten numbers of the English-numbers game\n"
    "  --bubble          start and goal numbers of the bubble game\n"
    "  --level N         level 1 to 100\n"
    "  --count N         how many questions or sets (1 to 10000, default 1;\n"
    "                    with --html 1 to 30, default 20)\n"
    "  --seed N          repeat the same output for the same seed\n"
    "  --json            one JSON object per line instead of text\n"
    "  --html            a printable A4 page of the questions and a page of answers\n"
    "  --help            this text\n";

// The command line as parse() leaves it. The optional members tell "not given" from a given value,
// which the checks and defaults depend on.
struct Options {
    std::optional<EnumOperationType> operation;
    bool numbers = false;
    bool bubble = false;
    // Kept as wide as it was read, so the range check sees the number the user typed; it is cast
    // to int only when printing.
    std::optional<long long> level;
    // Stays empty without --count, except for --html, where parse() puts in kSheetCount.
    std::optional<long long> count;
    // Empty means that main() draws a seed.
    std::optional<std::uint64_t> seed;
    bool json = false;
    bool html = false;
    // Lets the text and JSON printers treat a missing count as 1 without changing the options.
    long long countOr(long long fallback) const { return count ? *count : fallback; }
};

// Thrown while parsing and caught in main(), which puts the program's name before the message and
// the usage after it.
struct UsageError {
    std::string message;
};

// Refuses anything but a complete number: for "7a" `end` stops at the "a", and for "" the separate
// test is needed, as strtoll would give 0 there.
long long parseNumber(const std::string& option, const std::string& text) {
    char* end = nullptr;
    // Has to be cleared right before the call, because strtoll leaves errno alone when it
    // succeeds.
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE)
        throw UsageError{option + " needs a whole number, not \"" + text + "\""};
    return value;
}

// Reads all arguments first and checks the combination afterwards, so their order does not matter.
// What it returns has exactly one kind of output, a level from 1 to 100 and a count within its
// limit, and the print functions count on that.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures `i` by reference: taking a value also steps over it. When the option is the
        // last argument there is nothing to take and it throws.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
            return argv[++i];
        };
        if (arg == "--operation") {
            const std::string name = value();
            o.operation = parseEnum<EnumOperationType>(name);
            if (!o.operation) throw UsageError{"unknown operation \"" + name + "\""};
            // Tests that a generator exists for the operation, since printQuestions() and
            // printSheet() use theirs unchecked.
            if (!QuestionFactory::Make(*o.operation)) throw UsageError{"operation " + name + " has no questions"};
        } else if (arg == "--numbers") {
            o.numbers = true;
        } else if (arg == "--bubble") {
            o.bubble = true;
        } else if (arg == "--level") {
            o.level = parseNumber(arg, value());
        } else if (arg == "--count") {
            o.count = parseNumber(arg, value());
        } else if (arg == "--seed") {
            const long long seed = parseNumber(arg, value());
            // Must come before the cast to an unsigned type, where a negative number would become
            // a very large one.
            if (seed < 0) throw UsageError{"--seed must not be negative"};
            o.seed = static_cast<std::uint64_t>(seed);
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--html") {
            o.html = true;
        } else {
            throw UsageError{"unknown argument \"" + arg + "\""};
        }
    }
    // Each kind adds at most 1, so giving none makes 0 and giving two kinds makes 2; both are
    // refused.
    const int modes = (o.operation ? 1 : 0) + (o.numbers ? 1 : 0) + (o.bubble ? 1 : 0);
    if (modes != 1) throw UsageError{"give exactly one of --operation, --numbers and --bubble"};
    if (!o.level) throw UsageError{"--level is missing"};
    if (*o.level < 1 || *o.level > kMaxLevel) throw UsageError{"--level must be from 1 to 100"};
    if (o.html) {
        if (!o.operation) throw UsageError{"--html makes sheets of --operation questions"};
        if (o.json) throw UsageError{"give one of --json and --html"};
        // Filled in before the range check reads it, and kept in the options so that the reprint
        // line can name it.
        if (!o.count) o.count = kSheetCount;
        if (*o.count < 1 || *o.count > WorksheetPage::kMaxQuestions)
            throw UsageError{"--count must be from 1 to 30 with --html (one page)"};
    }
    // Runs for --html as well, where the count is at most 30 by now and passes.
    if (o.countOr(1) < 1 || o.countOr(1) > kMaxCount) throw UsageError{"--count must be from 1 to 10000"};
    return o;
}

// The division layout "12-3-=?" is meant for the game's three boxes; on paper it reads 12÷3=?.
std::string printable(const QuestionDto& q) {
    if (q.OperationType != EnumOperationType::DividedBy) return q.Question;
    // For "12-3-=?" the boxes are joined as "12" + "÷" + "3" + "=?". Other operations have
    // returned above with their text unchanged.
    const std::array<std::string, 3> boxes = DividedBy::splitDivision(q.Question);
    return boxes[0] + "÷" + boxes[1] + boxes[2];
}

// Writes one question per line as text or JSON. The text form uses printable(), while JSON keeps
// the question as the generator made it.
void printQuestions(const Options& o) {
    auto generator = QuestionFactory::Make(*o.operation);
    for (long long n = 1; n <= o.countOr(1); ++n) {
        const QuestionDto q = generator->GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        if (o.json) {
            // With ordered_json the keys come out in this order, and dump() without an indent
            // keeps the object on one line.
            nlohmann::ordered_json line = {{"Question", q.Question},
                                           {"Anwers", q.Anwers},
                                           {"Options", q.Options},
                                           {"OperationType", static_cast<int>(q.OperationType)}};
            std::cout << line.dump() << '\n';
            continue;
        }
        std::cout << n << ". " << printable(q) << "    options:";
        for (const std::string& option : q.Options) std::cout << ' ' << option;
        std::cout << "    answer: " << q.CharAnwers() << '\n';
    }
}

// Each pass prints one set of numbers, so --count counts sets and not single numbers.
void printNumbers(const Options& o) {
    GenerateNumbers generator;
    for (long long n = 1; n <= o.countOr(1); ++n) {
        const std::vector<int> numbers = generator.GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        if (o.json) {
            std::cout << nlohmann::ordered_json{{"Level", *o.level}, {"Numbers", numbers}}.dump() << '\n';
            continue;
        }
        std::cout << n << '.';
        for (int number : numbers) std::cout << ' ' << number;
        std::cout << '\n';
    }
}

// Prints a start and a goal for each pair; the count and level are handled as in the other
// printers.
void printBubbles(const Options& o) {
    BubbleQuestionGenerate generator;
    for (long long n = 1; n <= o.countOr(1); ++n) {
        const BubbleGameModel m = generator.GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        if (o.json) {
            nlohmann::ordered_json line = {{"Level", *o.level}, {"Source", m.Source}, {"Destination", m.Destination}};
            std::cout << line.dump() << '\n';
            continue;
        }
        std::cout << n << ". start " << m.Source << "  goal " << m.Destination << '\n';
    }
}

// A file that did not open leaves `in` failed, and the result is then an empty string instead of
// an error.
std::string readFont() {
    std::ifstream in(eng::Paths::asset("fonts/Quicksand-Bold.ttf"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

// `seed` is only written into the reprint line; the random source has been seeded in main() by the
// time this runs.
void printSheet(const Options& o, std::uint64_t seed) {
    auto generator = QuestionFactory::Make(*o.operation);
    // The fields are named in the order WorksheetSheet declares them, as C++ requires. The
    // questions start empty and are added below.
    WorksheetSheet sheet{.operationTitle = MenuCatalog::operationTitle(*o.operation),
                         .level = static_cast<int>(*o.level),
                         .questions = {},
                         .reprintCommand = "Aynı sayfa yeniden: numzo-worksheet --html --operation " +
                                           toString(*o.operation) + " --level " +
                                           std::to_string(*o.level) + " --count " + std::to_string(*o.count) +
                                           " --seed " + std::to_string(seed),
                         .fontBytes = readFont()};
    // Only a notice: the sheet is still printed, and std::cerr keeps the text out of HTML
    // redirected to a file.
    if (sheet.fontBytes.empty()) std::cerr << "numzo-worksheet: no Quicksand font found; the browser picks one\n";
    for (long long n = 1; n <= *o.count; ++n) {
        const QuestionDto q = generator->GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        sheet.questions.push_back({.question = printable(q), .answer = q.CharAnwers()});
    }
    std::cout << WorksheetPage::html(sheet);
}

} // namespace

int main(int argc, char** argv) {
    // Looked for before parsing, so --help works even beside wrong or missing arguments, and
    // parse() does not have to know it.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") {
            std::cout << kUsage;
            return 0;
        }
    }
    // Declared outside the try block because the rest of main() needs it.
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const UsageError& e) {
        // Errors go to std::cerr, so a redirected output file gets no usage text in it. Exit code
        // 2 marks wrong arguments.
        std::cerr << "numzo-worksheet: " << e.message << "\n\n" << kUsage;
        return 2;
    }

    // The seed is kept in a variable even when it is drawn at random, because the sheet prints it
    // for repeating the page.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    // Comes before any printing, so that the same seed gives the same questions.
    eng::Random::seed(seed);
    // The paths are set before printSheet(), whose readFont() looks up an asset. An empty
    // environment variable counts as not set.
    eng::Paths::setExecutable(argv[0]);
    if (const char* assets = std::getenv(GameOptions::kAssetsVariable); assets && *assets)
        eng::Paths::setAssetDir(assets);
    // --html comes first, since its options have an operation too and would match the next branch.
    if (options.html) printSheet(options, seed);
    else if (options.operation) printQuestions(options);
    else if (options.numbers) printNumbers(options);
    else printBubbles(options);
    // An error on the output stream gives exit code 1, so a script can tell it from wrong
    // arguments.
    return std::cout.good() ? 0 : 1;
}
