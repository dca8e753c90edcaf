// Reading numzo-worksheet's arguments and printing its sheets.
#include "app/Worksheet.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/WorksheetPage.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Paths.h"
#include "kit/MenuCatalog.h"
#include "questions/BubbleQuestionGenerate.h"
#include "questions/DividedBy.h"
#include "questions/GenerateNumbers.h"
#include "questions/QuestionFactory.h"

namespace {


// Every game type with an operation has 100 levels; the generators get it as the top level.
constexpr int kMaxLevel = 100;
constexpr int kMaxCount = 10000;
// A page of twenty: ten rows of two, digits still large.
constexpr int kSheetCount = 20;
// Draws in a row that bring no new question before a sheet is taken to hold all its level has.
constexpr int kDrawsWithoutNew = 2000;

// Option names, the operations' names and the words in capitals are typed as they are, in every
// language.
const char* const kUsage = eng::trLater(
    "Kullanım:\n"
    "  numzo-worksheet --operation NAME --level N [--count N] [--seed N] [--json | --html]\n"
    "  numzo-worksheet --numbers --level N [--count N] [--seed N] [--json]\n"
    "  numzo-worksheet --bubble --level N [--count N] [--seed N] [--json]\n"
    "\n"
    "  --operation NAME  tek bir işlemin soruları: Plus, Minus, Multiply, DividedBy, Mixed,\n"
    "                    DividedByOperation, MixedAndBrackets, Equation\n"
    "  --numbers         İngilizce sayılar oyununun on sayısı\n"
    "  --bubble          sayı baloncukları oyununun başlangıç ve hedef sayıları\n"
    "  --level N         seviye, 1 ile 100 arası\n"
    "  --count N         kaç soru ya da küme (1 ile 10000 arası, varsayılan 1;\n"
    "                    --html ile 1 ile 30 arası, varsayılan 20)\n"
    "  --seed N          aynı tohum aynı çıktıyı yeniden verir\n"
    "  --json            metin yerine satır başına bir JSON nesnesi\n"
    "  --html            soruların yazdırılacak bir A4 sayfası ve bir cevap sayfası\n"
    "  --help            bu metin\n");

long long parseNumber(const std::string& option, const std::string& text) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE)
        throw Worksheet::UsageError{eng::fill(eng::tr("{0} bir tam sayı ister, \"{1}\" değil"), {option, text})};
    return value;
}

// The division layout "12-3-=?" is meant for the game's three boxes; on paper it reads 12÷3=?.
std::string printable(const QuestionDto& q) {
    if (q.OperationType != EnumOperationType::DividedBy) return q.Question;
    // The third box must bring the "=?" along, since only the division sign is added when the
    // boxes are joined.
    const std::array<std::string, 3> boxes = DividedBy::splitDivision(q.Question);
    return boxes[0] + "÷" + boxes[1] + boxes[2];
}

// Needs o.operation and o.level to be set, as parse() guarantees. One generator serves the whole
// run.
void printQuestions(const Worksheet::Options& o, std::ostream& out) {
    auto generator = QuestionFactory::Make(*o.operation);
    for (long long n = 1; n <= o.countOr(1); ++n) {
        const QuestionDto q = generator->GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        if (o.json) {
            // ordered_json keeps the keys in the order written here; the plain json type would
            // sort them. The question goes out in the generator's own form, without printable(),
            // and the operation as its enum number.
            nlohmann::ordered_json line = {{"Question", q.Question},
                                           {"Anwers", q.Anwers},
                                           {"Options", q.Options},
                                           {"OperationType", static_cast<int>(q.OperationType)}};
            out << line.dump() << '\n';
            continue;
        }
        out << n << ". " << printable(q) << "    options:";
        for (const std::string& option : q.Options) out << ' ' << option;
        out << "    answer: " << q.CharAnwers() << '\n';
    }
}

void printNumbers(const Worksheet::Options& o, std::ostream& out) {
    GenerateNumbers generator;
    for (long long n = 1; n <= o.countOr(1); ++n) {
        const std::vector<int> numbers = generator.GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        if (o.json) {
            // Each inner pair starts with a string, so the library reads the braces as an object
            // and not as an array of arrays.
            out << nlohmann::ordered_json{{"Level", *o.level}, {"Numbers", numbers}}.dump() << '\n';
            continue;
        }
        out << n << '.';
        for (int number : numbers) out << ' ' << number;
        out << '\n';
    }
}

void printBubbles(const Worksheet::Options& o, std::ostream& out) {
    BubbleQuestionGenerate generator;
    for (long long n = 1; n <= o.countOr(1); ++n) {
        const BubbleGameModel m = generator.GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        if (o.json) {
            // Unlike the text line, the JSON object carries the level but no running number.
            nlohmann::ordered_json line = {{"Level", *o.level}, {"Source", m.Source}, {"Destination", m.Destination}};
            out << line.dump() << '\n';
            continue;
        }
        out << n << ". start " << m.Source << "  goal " << m.Destination << '\n';
    }
}

// Gives the font's bytes, or an empty string when the file cannot be opened; printSheet() goes on
// without a font in that case.
std::string readFont() {
    // Binary mode keeps line-end translation from changing the font's bytes on platforms that do
    // it.
    std::ifstream in(eng::Paths::asset("fonts/Quicksand-Bold.ttf"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

/// What the questions hold, named as the menus name an operation: the one sign they all use,
/// "Karışık İşlemler" for several, "Parantezli İşlemler" once brackets come in. Read from the
/// printed questions, since some operations write questions of another's sign.
std::string titleOf(const std::vector<WorksheetQuestion>& questions) {
    std::set<EnumOperationType> signs;
    bool brackets = false;
    for (const WorksheetQuestion& q : questions) {
        const std::string& t = q.question;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const bool afterValue = i > 0 && (std::isdigit(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '?' ||
                                              t[i - 1] == ')');
            if (t[i] == '+') signs.insert(EnumOperationType::Plus);
            else if (t[i] == '-' && afterValue) signs.insert(EnumOperationType::Minus);
            else if (t[i] == 'X' || t[i] == 'x' || t[i] == '*') signs.insert(EnumOperationType::Multiply);
            else if (t[i] == '/' || t.compare(i, 2, "\xC3\xB7") == 0) signs.insert(EnumOperationType::DividedBy);
            else if (t[i] == '(') brackets = true;
        }
    }
    if (brackets) return MenuCatalog::operationTitle(EnumOperationType::MixedAndBrackets);
    if (signs.size() == 1) return MenuCatalog::operationTitle(*signs.begin());
    return MenuCatalog::operationTitle(EnumOperationType::Mixed);
}

void printSheet(const Worksheet::Options& o, std::uint64_t seed, std::ostream& out) {
    auto generator = QuestionFactory::Make(*o.operation);
    WorksheetSheet sheet{.operationTitle = "",
                         .level = static_cast<int>(*o.level),
                         .questions = {},
                         .reprintCommand = eng::fill(eng::tr("Aynı sayfa yeniden: {0}"),
                                                     {"numzo-worksheet --html --operation " + toString(*o.operation) +
                                                      " --level " + std::to_string(*o.level) + " --count " +
                                                      std::to_string(*o.count) + " --seed " + std::to_string(seed)}),
                         .fontBytes = readFont()};
    if (sheet.fontBytes.empty())
        std::cerr << "numzo-worksheet: " << eng::tr("Quicksand yazı tipi bulunamadı; tarayıcı bir yazı tipi seçecek")
                  << "\n";
    // A child meets each question once on a sheet. Low levels hold few different questions
    // (level 1 of Minus has 21), so the draws stop once so many in a row gave nothing new.
    std::set<std::string> asked;
    for (int misses = 0; static_cast<long long>(sheet.questions.size()) < *o.count && misses < kDrawsWithoutNew;) {
        const QuestionDto q = generator->GenerateQuestion(static_cast<int>(*o.level), kMaxLevel);
        if (!asked.insert(q.Question).second) {
            ++misses;
            continue;
        }
        misses = 0;
        sheet.questions.push_back({.question = printable(q), .answer = q.CharAnwers()});
    }
    if (static_cast<long long>(sheet.questions.size()) < *o.count)
        std::cerr << "numzo-worksheet: "
                  << eng::fill(eng::trn("{0}. seviyede yalnızca {1} farklı soru var; sayfada bunlar yer alıyor",
                                        "{0}. seviyede yalnızca {1} farklı soru var; sayfada bunlar yer alıyor",
                                        sheet.questions.size()),
                               {std::to_string(*o.level), std::to_string(sheet.questions.size())})
                  << "\n";
    sheet.operationTitle = titleOf(sheet.questions);
    out << WorksheetPage::html(sheet);
}

} // namespace

std::string Worksheet::usage() { return eng::tr(kUsage); }

Worksheet::Options Worksheet::parse(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw Worksheet::UsageError{eng::fill(eng::tr("{0} bir değer ister"), {arg})};
            return argv[++i];
        };
        if (arg == "--operation") {
            const std::string name = value();
            o.operation = parseEnum<EnumOperationType>(name);
            if (!o.operation) throw Worksheet::UsageError{eng::fill(eng::tr("bilinmeyen işlem \"{0}\""), {name})};
            if (!QuestionFactory::Make(*o.operation))
                throw Worksheet::UsageError{eng::fill(eng::tr("{0} işleminin sorusu yok"), {name})};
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
            if (seed < 0) throw Worksheet::UsageError{eng::tr("--seed eksi olamaz")};
            o.seed = static_cast<std::uint64_t>(seed);
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--html") {
            o.html = true;
        } else {
            throw Worksheet::UsageError{eng::fill(eng::tr("bilinmeyen argüman \"{0}\""), {arg})};
        }
    }
    const int modes = (o.operation ? 1 : 0) + (o.numbers ? 1 : 0) + (o.bubble ? 1 : 0);
    if (modes != 1)
        throw Worksheet::UsageError{
            eng::tr("--operation, --numbers ve --bubble seçeneklerinden yalnızca birini verin")};
    if (!o.level) throw Worksheet::UsageError{eng::tr("--level eksik")};
    if (*o.level < 1 || *o.level > kMaxLevel) throw Worksheet::UsageError{eng::tr("--level 1 ile 100 arasında olmalı")};
    if (o.html) {
        if (!o.operation) throw Worksheet::UsageError{eng::tr("--html yalnızca --operation sorularından sayfa yapar")};
        if (o.json) throw Worksheet::UsageError{eng::tr("--json ya da --html seçeneklerinden birini verin")};
        if (!o.count) o.count = kSheetCount;
        if (*o.count < 1 || *o.count > WorksheetPage::kMaxQuestions)
            throw Worksheet::UsageError{eng::tr("--count, --html ile 1 ile 30 arasında olmalı (bir sayfa)")};
    }
    if (o.countOr(1) < 1 || o.countOr(1) > kMaxCount)
        throw Worksheet::UsageError{eng::tr("--count 1 ile 10000 arasında olmalı")};
    return o;
}

// Does not seed anything itself: `seed` is only passed on for the reprint line, so the caller has
// to seed the random source first.
void Worksheet::print(const Options& o, std::uint64_t seed, std::ostream& out) {
    // --html is asked first because such options also have an operation and would otherwise print
    // as text. The last branch relies on parse() having let exactly one kind through.
    if (o.html) printSheet(o, seed, out);
    else if (o.operation) printQuestions(o, out);
    else if (o.numbers) printNumbers(o, out);
    else printBubbles(o, out);
}
