// The parents' view: what the child practised, how well and how fast, read from the record when
// the view opens (behind the parent gate), in two pages, and written out as a file on request.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "model/ProgressReport.h"

namespace eng {
class Chart;
class GameObject;
class Image;
class Label;
} // namespace eng

class ParentsController : public eng::Component {
public:
    /// The full-screen layer of the view; hidden until opened.
    eng::GameObject* Panel = nullptr;
    /// "Özet" (the week, the charts, the questions most often wrong) and "Oyunlar" (levels and
    /// stars per game and operation), one shown at a time; their tabs show which.
    eng::GameObject* SummaryPage = nullptr;
    eng::GameObject* GamesPage = nullptr;
    eng::Image* SummaryTab = nullptr;
    eng::Image* GamesTab = nullptr;
    eng::Label* SummaryText = nullptr;
    /// The charts and the list, shown once there is something to chart; else the empty state.
    eng::GameObject* Figures = nullptr;
    eng::GameObject* EmptyState = nullptr;
    eng::Chart* RightChart = nullptr;
    eng::Chart* TimeChart = nullptr;
    /// What the top of the time chart stands for ("en üst: 8 sn").
    eng::Label* TimeScaleText = nullptr;
    std::vector<eng::Label*> WrongRows;
    /// One row per game and operation, in the main menu's order: its name and its figures.
    std::vector<eng::Label*> GameNames;
    std::vector<eng::Label*> GameFigures;
    /// Where the last export went, or why it did not.
    eng::Label* ExportText = nullptr;

    static constexpr int kWrongRows = 10;

    void awake() override;

    /// Reads the record and shows the summary page.
    void Open();
    void Close();
    bool isOpen() const;
    void ShowSummary();
    void ShowGames();
    /// Writes the whole record as CSV (the data folder, or a download in the browser) and
    /// says where it went.
    void Export();

    /// The figures shown, as read at the last Open.
    const ProgressReport& report() const { return report_; }

    /// "Toplama", "Uzay Savaşı · Toplama": the name a row of the games page shows.
    static std::string GameName(EnumGameType game, EnumOperationType op);
    /// A line of the list of questions most often wrong: "7 × 8   (5 kez)", a word in quotes.
    static std::string WrongLine(const ProgressReport::Wrong& wrong);
    /// "Bu hafta 42 soru, %86 doğru; en çok zorlanılan: 7 × 8".
    static std::string Summary(const ProgressReport& report);

private:
    void fill();
    void fillGames();

    ProgressReport report_;
};
