// The practice sheet's HTML: page frame, header, name and date lines, the question grid and the key.
#include "app/WorksheetPage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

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

/// Width in em of a question as questionHtml lays it out, with a box of `boxEm` for the "?".
double questionEm(const std::string& question, double boxEm) {
    // For "12÷3=?" and a box of 1.32 em: three digits make 1.86, the two signs 2.30 and the box
    // with its margins 1.62, so 5.78 em. The second byte of ÷ matches no branch and adds nothing.
    double em = 0;
    for (std::size_t i = 0; i < question.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(question[i]);
        if (std::isdigit(c)) em += kDigitEm;
        else if (c == '?') em += boxEm + 0.3;
        else if (c == '(' || c == ')') em += 0.35;
        else if (c < 0x80 || c == 0xC3) em += kOperatorEm; // 0xC3 starts the two bytes of ÷
    }
    return em;
}

// The fixed part of the style. The grid fills downwards first, so it needs the row count that
// html() appends, and .page hides what overflows, so the digit size has to be worked out to fit.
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
.op { margin: 0 0.28em; }
.box { display: inline-block; height: 1.25em; border: 0.6mm solid #457b9d; border-radius: 2mm;
  vertical-align: middle; margin: 0 0.15em; text-align: center; line-height: 1.15em; }
.key .box { border-color: #2a9d8f; color: #2a9d8f; }
footer { height: 8mm; display: flex; align-items: flex-end; font-size: 8.5pt; color: #8d99ae;
  font-family: "DejaVu Sans", sans-serif; }
)";

} // namespace

// Goes through the question byte by byte and remembers only whether a value came last. In "-5-3=?"
// the first "-" becomes a bare minus sign next to its number, the second an operator with space
// round it.
std::string WorksheetPage::questionHtml(const std::string& question, const std::string& blank) {
    std::string out;
    bool afterValue = false; // a number, "?" or ")" came last, so a "-" is a subtraction
    for (std::size_t i = 0; i < question.size(); ++i) {
        const char c = question[i];
        // Leaves afterValue as it was, so the "-" in "5 - 3" is still a subtraction.
        if (c == ' ') continue;
        const auto op = [&](const char* symbol) { out += std::string("<span class=\"op\">") + symbol + "</span>"; };
        if (std::isdigit(static_cast<unsigned char>(c))) {
            out += c;
            afterValue = true;
            continue;
        }
        // `blank` goes in as ready HTML without escaping, so the caller has to escape any text
        // inside it.
        if (c == '?') out += blank;
        else if (c == '-' && !afterValue) out += "\xE2\x88\x92";
        else if (c == '-') op("\xE2\x88\x92");
        else if (c == '+') op("+");
        else if (c == 'X' || c == 'x' || c == '*') op("\xC3\x97");
        else if (c == '/') op("\xC3\xB7");
        else if (c == '\xC3' && i + 1 < question.size() && question[i + 1] == '\xB7') op("\xC3\xB7"), ++i;
        else if (c == '=') op("=");
        else out += escape(std::string(1, c));
        // Digits never get this far. After an operator or "(" the flag is false, so the "-" in
        // "(-2" is a sign; for ÷, `c` still holds its first byte and gives false too.
        afterValue = c == '?' || c == ')';
    }
    return out;
}

// Works out one row height and one digit size for the whole sheet, then writes both pages from the
// same list, so question and answer share number and place.
std::string WorksheetPage::html(const WorksheetSheet& sheet) {
    const int count = static_cast<int>(sheet.questions.size());
    // Rounds up, so 7 questions make 4 rows and the left column takes the extra one. An empty
    // sheet still gets one row.
    const int rows = std::max(1, (count + 1) / 2);
    std::size_t answerDigits = 1;
    for (const WorksheetQuestion& q : sheet.questions) answerDigits = std::max(answerDigits, q.answer.size());
    // Every box is as wide as the longest answer, so its width gives nothing away.
    const double boxEm = 0.7 + kDigitEm * static_cast<double>(answerDigits);
    // Starting from 1 keeps the division below away from zero when there are no questions.
    double widestEm = 1;
    for (const WorksheetQuestion& q : sheet.questions) widestEm = std::max(widestEm, questionEm(q.question, boxEm));
    // Half of the 168 mm left beside the gap, less the number: 84 - 12 = 72 mm for the question.
    const double columnWidth = (kContentWidth - kColumnGap) / 2 - kNumberWidth;
    // The factor 0.95 keeps a little room, since the em widths are fixed figures. A widest
    // question of 5.78 em could have about 33.5 pt.
    const double byWidth = columnWidth / widestEm * kPointsPerMm * 0.95;
    // Rows as tall as those of a full page, so a short sheet starts at the top with the same digits.
    const double rowHeight = kGridHeight / std::max(rows, kFullPageRows);
    // Digits take up 0.55 of the row so that the box, which is taller, has room. Ten rows of 19.9
    // mm give about 31 pt, fifteen rows about 20.7 pt.
    const double byHeight = rowHeight * 0.55 * kPointsPerMm;
    const double size = std::min({kLargestPoints, byWidth, byHeight});

    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n<title>Numzo: "
        << escape(sheet.operationTitle) << ", seviye " << sheet.level << "</title>\n<style>";
    // The font travels inside the file as a data URL, so the HTML needs nothing beside it. Without
    // it, the family list in kStyle goes on to its next names.
    if (!sheet.fontBytes.empty())
        out << "\n@font-face { font-family: \"NumzoSheet\"; src: url(data:font/ttf;base64," << base64(sheet.fontBytes)
            << ") format(\"truetype\"); }";
    // These rules follow kStyle because they depend on the sheet. The box width is in em, so it
    // shrinks along with the smaller digits of the key.
    out << kStyle << "ol { grid-template-rows: repeat(" << rows << ", " << points(rowHeight) << "mm); }\n"
        << ".questions li { font-size: " << points(size) << "pt; }\n"
        << ".key li { font-size: " << points(std::min(size, 20.0)) << "pt; }\n"
        << ".box { width: " << points(boxEm) << "em; }\n</style>\n</head>\n<body>\n";

    // Writes one page into `out`. `answers` decides both whether the name line appears and whether
    // the boxes are filled.
    const auto page = [&](const char* kind, const std::string& title, const std::string& hint, bool answers) {
        out << "<section class=\"page " << kind << "\">\n<header><span class=\"brand\">Numzo</span><h1>"
            << escape(title) << "</h1><span class=\"level\">Seviye " << sheet.level << "</span></header>\n";
        if (!answers)
            out << "<div class=\"who\"><span>Adım Soyadım: <i></i></span>"
                   "<span class=\"date\">Tarih: <i></i></span></div>\n";
        out << "<div class=\"hint\">" << escape(hint) << "</div>\n<ol>\n";
        for (int n = 0; n < count; ++n) {
            const WorksheetQuestion& q = sheet.questions[static_cast<std::size_t>(n)];
            const std::string blank = "<span class=\"box\">" + (answers ? escape(q.answer) : "") + "</span>";
            out << "<li><span class=\"n\">" << n + 1 << ".</span>" << questionHtml(q.question, blank) << "</li>\n";
        }
        out << "</ol>\n<footer>" << escape(sheet.reprintCommand) << "</footer>\n</section>\n";
    };
    // The key has to come last: `.page:last-child` drops the page break after it, which avoids a
    // blank third sheet.
    page("questions", sheet.operationTitle, "Kutulara doğru sayıları yaz.", false);
    page("key", "Cevap Anahtarı", sheet.operationTitle + " sayfasının cevapları", true);
    out << "</body>\n</html>\n";
    return out.str();
}
