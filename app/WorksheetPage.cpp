// The practice sheet's HTML: page frame, header, name and date lines, the question grid and the key.
#include "app/WorksheetPage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/i18n/Translator.h"

namespace {

// Page geometry in millimetres: A4 less the margins, and what the header, the name line, the
// hint and the footer take above and below the questions.
constexpr double kContentWidth = 210 - 2 * 16;
// Comes to 199 mm. The header, name line, hint and footer in kStyle are 22 + 20 + 14 + 8 = 64 mm
// high, so the 70 leaves 6 mm to spare; a change of those heights belongs here too.
constexpr double kGridHeight = 297 - 2 * 14 - 70;
// The same 10 mm as the column-gap of `ol` in kStyle; the two have to agree for the width sum in
// html().
constexpr double kColumnGap = 10;
// Matches the 12mm column that `li .n` gives the question number.
constexpr double kNumberWidth = 12;
// Sheets with fewer rows are still measured as if they had this many.
constexpr int kFullPageRows = 10;
constexpr double kPointsPerMm = 72 / 25.4;
// Digits as large as a first-grade book's, never larger.
constexpr double kLargestPoints = 32;
// Widths in em of Quicksand's digits and of an operator with the space round it.
constexpr double kDigitEm = 0.62;
// Covers the 0.28em margin that .op has on each side, plus the sign itself.
constexpr double kOperatorEm = 1.15;

// Each input character is looked at once, so the "&" of an entity written here is not escaped
// again. Bytes of UTF-8 letters pass through unchanged.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// Packs three bytes into 24 bits and writes them as four digits of six bits. "Ma" gives n = 2 and
// "TWE=": n bytes fill n + 1 digits, and "=" pads the rest.
std::string base64(const std::string& bytes) {
    static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The exact final length, as each started group of three takes four characters: 4 bytes give
    // (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = 0;
        // Missing bytes of the last group count as zero. The cast to unsigned char matters, since
        // a negative char would fill the upper bits of `v` with ones.
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? digits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// One decimal is enough for the CSS sizes; html() uses it for mm and em values as well as points.
// The C locale, in which a program starts, prints the dot that CSS needs.
std::string points(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

/// One place of a question on the page: a number, the answer box, a sign or a bracket.
struct Cell {
    enum class Kind { Value, Box, Sign };
    Kind kind = Kind::Value;
    std::string html;
    double em = 0;
};

/// A question cut into its places, each side of its "=" apart (the "=" starts the right side),
/// so the page can stand the "=" of every question in one column.
struct QuestionCells {
    std::vector<Cell> left, right;
};

QuestionCells cellsOf(const std::string& question, double boxEm) {
    QuestionCells q;
    std::vector<Cell>* side = &q.left;
    bool afterValue = false; // a number, "?" or ")" came last, so a "-" is a subtraction
    bool inNumber = false;
    const auto sign = [&](const char* symbol, double em) {
        side->push_back({.kind = Cell::Kind::Sign, .html = symbol, .em = em});
        afterValue = false;
    };
    for (std::size_t i = 0; i < question.size(); ++i) {
        const char c = question[i];
        if (c == ' ') continue;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (digit || (c == '-' && !afterValue)) {
            // A number, with the minus sign of a negative one.
            if (!inNumber) side->push_back({.kind = Cell::Kind::Value, .html = "", .em = 0});
            side->back().html += digit ? std::string(1, c) : "\xE2\x88\x92";
            side->back().em += kDigitEm; // the minus sign about as wide as a digit
            inNumber = true;
            afterValue = digit;
            continue;
        }
        inNumber = false;
        if (c == '?') {
            side->push_back({.kind = Cell::Kind::Box, .html = "", .em = boxEm + 0.3});
            afterValue = true;
        } else if (c == '=') {
            side = &q.right;
            sign("=", kOperatorEm);
        } else if (c == '-') sign("\xE2\x88\x92", kOperatorEm);
        else if (c == '+') sign("+", kOperatorEm);
        else if (c == 'X' || c == 'x' || c == '*') sign("\xC3\x97", kOperatorEm);
        else if (c == '/') sign("\xC3\xB7", kOperatorEm);
        else if (c == '\xC3' && i + 1 < question.size() && question[i + 1] == '\xB7') sign("\xC3\xB7", kOperatorEm), ++i;
        else if (c == '(' || c == ')') {
            side->push_back({.kind = Cell::Kind::Sign, .html = std::string(1, c), .em = 0.45});
            afterValue = c == ')';
        } else sign(escape(std::string(1, c)).c_str(), kOperatorEm);
    }
    return q;
}

/// The page's columns: as many as the longest left and right sides, each as wide as its
/// widest place; a shorter left side stands against the "=", a shorter right side after it.
struct Columns {
    std::size_t left = 0, right = 0;
    std::vector<double> em;
    double total() const {
        double sum = 0;
        for (double e : em) sum += e;
        return sum;
    }
};

Columns columnsOf(const std::vector<QuestionCells>& questions) {
    Columns cols;
    for (const QuestionCells& q : questions) {
        cols.left = std::max(cols.left, q.left.size());
        cols.right = std::max(cols.right, q.right.size());
    }
    cols.em.assign(cols.left + cols.right, 0.0);
    for (const QuestionCells& q : questions) {
        for (std::size_t k = 0; k < q.left.size(); ++k) {
            double& em = cols.em[cols.left - q.left.size() + k];
            em = std::max(em, q.left[k].em);
        }
        for (std::size_t k = 0; k < q.right.size(); ++k) cols.em[cols.left + k] = std::max(cols.em[cols.left + k], q.right[k].em);
    }
    return cols;
}

std::string rowHtml(const QuestionCells& q, const Columns& cols, const std::string& blank) {
    std::string out = "<span class=\"q\">";
    const auto cell = [&](const Cell* c) {
        if (!c) {
            out += "<span></span>";
            return;
        }
        out += c->kind == Cell::Kind::Sign ? "<span class=\"s\">" : "<span class=\"v\">";
        out += c->kind == Cell::Kind::Box ? blank : c->html;
        out += "</span>";
    };
    for (std::size_t k = 0; k < cols.left; ++k) {
        const std::size_t gap = cols.left - q.left.size();
        cell(k < gap ? nullptr : &q.left[k - gap]);
    }
    for (std::size_t k = 0; k < cols.right; ++k) cell(k < q.right.size() ? &q.right[k] : nullptr);
    return out + "</span>";
}

const char* const kStyle = R"(
@page { size: A4 portrait; margin: 0; }
* { box-sizing: border-box; }
html, body { margin: 0; padding: 0; }
body { font-family: "NumzoSheet", "Quicksand", "Andika", "DejaVu Sans", sans-serif; color: #1d3557;
  -webkit-print-color-adjust: exact; print-color-adjust: exact; }
.page { width: 210mm; height: 297mm; padding: 14mm 16mm; display: flex; flex-direction: column;
  overflow: hidden; break-after: page; page-break-after: always; }
.page:last-child { break-after: auto; page-break-after: auto; }
header { display: flex; align-items: center; justify-content: space-between; height: 22mm;
  padding: 0 6mm; border-radius: 5mm; background: #e3f2fd; }
header .brand { font-size: 13pt; color: #457b9d; }
header h1 { margin: 0; font-size: 24pt; }
header .level { font-size: 15pt; padding: 1.5mm 5mm; border-radius: 4mm; background: #ffd166; }
.who { display: flex; gap: 10mm; height: 20mm; align-items: flex-end; font-size: 15pt; }
.who span { flex: 1; display: flex; align-items: flex-end; gap: 2mm; white-space: nowrap; }
.who span.date { flex: 0 0 62mm; }
.who i { flex: 1; border-bottom: 0.5mm dotted #457b9d; height: 1em; }
.hint { height: 14mm; display: flex; align-items: center; font-size: 13pt; color: #457b9d; }
ol { flex: 1; align-content: start; margin: 0; padding: 0; list-style: none; display: grid; grid-auto-flow: column;
  grid-template-columns: 1fr 1fr; column-gap: 10mm; }
li { display: flex; align-items: center; white-space: nowrap; }
li .n { flex: 0 0 12mm; font-size: 12pt; color: #6c757d; }
.q { display: grid; align-items: center; }
.q .v { text-align: right; }
.q .s { text-align: center; }
.box { display: inline-block; height: 1.25em; border: 0.6mm solid #457b9d; border-radius: 2mm;
  vertical-align: middle; margin: 0 0.15em; text-align: center; line-height: 1.15em; }
.key .box { border-color: #2a9d8f; color: #2a9d8f; }
footer { height: 8mm; display: flex; align-items: flex-end; font-size: 8.5pt; color: #8d99ae;
  font-family: "DejaVu Sans", sans-serif; }
)";

} // namespace

std::string WorksheetPage::html(const WorksheetSheet& sheet) {
    const int count = static_cast<int>(sheet.questions.size());
    const int rows = std::max(1, (count + 1) / 2);
    std::size_t answerDigits = 1;
    for (const WorksheetQuestion& q : sheet.questions) answerDigits = std::max(answerDigits, q.answer.size());
    // Every box is as wide as the longest answer, so its width gives nothing away.
    const double boxEm = 0.7 + kDigitEm * static_cast<double>(answerDigits);
    std::vector<QuestionCells> cells;
    for (const WorksheetQuestion& q : sheet.questions) cells.push_back(cellsOf(q.question, boxEm));
    const Columns cols = columnsOf(cells);
    const double widestEm = std::max(1.0, cols.total());
    const double columnWidth = (kContentWidth - kColumnGap) / 2 - kNumberWidth;
    const double byWidth = columnWidth / widestEm * kPointsPerMm * 0.95;
    // Rows as tall as those of a full page, so a short sheet starts at the top with the same digits.
    const double rowHeight = kGridHeight / std::max(rows, kFullPageRows);
    const double byHeight = rowHeight * 0.55 * kPointsPerMm;
    const double size = std::min({kLargestPoints, byWidth, byHeight});

    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"" << escape(eng::Translator::language())
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>Numzo: "
        << escape(eng::fill(eng::tr("{0}, seviye {1}"), {sheet.operationTitle, std::to_string(sheet.level)}))
        << "</title>\n<style>";
    if (!sheet.fontBytes.empty())
        out << "\n@font-face { font-family: \"NumzoSheet\"; src: url(data:font/ttf;base64," << base64(sheet.fontBytes)
            << ") format(\"truetype\"); }";
    out << kStyle << "ol { grid-template-rows: repeat(" << rows << ", " << points(rowHeight) << "mm); }\n"
        << ".questions li { font-size: " << points(size) << "pt; }\n"
        << ".key li { font-size: " << points(std::min(size, 20.0)) << "pt; }\n"
        << ".box { width: " << points(boxEm) << "em; }\n"
        << ".q { grid-template-columns:";
    for (double em : cols.em) out << ' ' << points(em) << "em";
    out << "; }\n</style>\n</head>\n<body>\n";

    const auto page = [&](const char* kind, const std::string& title, const std::string& hint, bool answers) {
        out << "<section class=\"page " << kind << "\">\n<header><span class=\"brand\">Numzo</span><h1>"
            << escape(title) << "</h1><span class=\"level\">"
            << escape(eng::fill(eng::tr("Seviye {0}"), {std::to_string(sheet.level)})) << "</span></header>\n";
        if (!answers)
            out << "<div class=\"who\"><span>" << escape(eng::tr("Adım Soyadım:")) << " <i></i></span>"
                << "<span class=\"date\">" << escape(eng::tr("Tarih:")) << " <i></i></span></div>\n";
        out << "<div class=\"hint\">" << escape(hint) << "</div>\n<ol>\n";
        for (int n = 0; n < count; ++n) {
            const WorksheetQuestion& q = sheet.questions[static_cast<std::size_t>(n)];
            const std::string blank = "<span class=\"box\">" + (answers ? escape(q.answer) : "") + "</span>";
            out << "<li><span class=\"n\">" << n + 1 << ".</span>" << rowHtml(cells[static_cast<std::size_t>(n)], cols, blank) << "</li>\n";
        }
        out << "</ol>\n<footer>" << escape(sheet.reprintCommand) << "</footer>\n</section>\n";
    };
    page("questions", sheet.operationTitle, eng::tr("Kutulara doğru sayıları yaz."), false);
    page("key", eng::tr("Cevap Anahtarı"), eng::fill(eng::tr("{0} sayfasının cevapları"), {sheet.operationTitle}), true);
    out << "</body>\n</html>\n";
    return out.str();
}
