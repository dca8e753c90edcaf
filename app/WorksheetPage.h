// The printable practice sheet of numzo-worksheet --html: one A4 page of questions for the child
// and a second page with the answer key, as one self-contained HTML file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// One question of a sheet in the worksheet's text form ("10-6=?", "6X9=?", "12÷3=?").
struct WorksheetQuestion {
    std::string question;
    std::string answer;
};

/// What a sheet shows.
struct WorksheetSheet {
    /// Turkish title of what the questions are ("Çıkarma").
    std::string operationTitle;
    int level = 1;
    std::vector<WorksheetQuestion> questions;
    /// The command that prints the same sheet again, shown small at the foot of the page.
    std::string reprintCommand;
    /// Bytes of a TrueType font to embed for the digits and headings; "" leaves the choice to
    /// the browser (a rounded sans-serif where it has one).
    std::string fontBytes;
};

class WorksheetPage {
public:
    /// Questions that fit on the page with digits still large; a teacher wanting more prints
    /// a second sheet with another seed.
    static constexpr int kMaxQuestions = 30;

    /// The whole HTML document: the questions numbered down two columns, an empty box for
    /// each "?", then the answer key on its own page. The questions are written as a child
    /// reads them (spaced out, with ×, ÷ and the minus sign −) in one grid of columns shared
    /// by the whole page, so every "=", every number and every box of the same place in its
    /// question stand one under the other.
    static std::string html(const WorksheetSheet& sheet);
};
