#include "parents/ParentsController.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/LinkCheck.h"
#include "engine/platform/FileExport.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/i18n/Translator.h"
#include "kit/MenuCatalog.h"
#include "kit/Palette.h"
#include "parents/AskedWording.h"
#include "storage/DatabaseFile.h"
#include "storage/GameTypeService.h"
#include "storage/LevelProgress.h"
#include "storage/ProgressExport.h"
#include "storage/RecordLog.h"
#include "storage/StorageAttempt.h"

namespace {
constexpr std::int64_t kDaySeconds = 86'400;

std::int64_t utcOffset(std::time_t now) {
    std::tm local{};
    return localtime_r(&now, &local) ? local.tm_gmtoff : 0;
}

std::string seconds(std::int64_t millis) {
    // Tenths below ten seconds, with the Turkish decimal comma.
    if (millis < 10'000) {
        const std::int64_t tenths = (millis + 50) / 100;
        return eng::fill(eng::tr("{0},{1} sn"), {std::to_string(tenths / 10), std::to_string(tenths % 10)});
    }
    return eng::fill(eng::tr("{0} sn"), {std::to_string((millis + 500) / 1000)});
}

const MenuPage* pageOf(EnumGameType game) {
    for (const auto& type : GameTypeService().List())
        if (type->GameTypeId == game) return MenuCatalog::page(type->SceneId);
    return nullptr;
}
} // namespace

void ParentsController::awake() {
    eng::LinkCheck(*this)
        .need("Panel", Panel)
        .need("SummaryPage", SummaryPage)
        .need("GamesPage", GamesPage)
        .need("SummaryText", SummaryText)
        .need("Figures", Figures)
        .need("EmptyState", EmptyState)
        .need("RightChart", RightChart)
        .need("TimeChart", TimeChart)
        .need("ExportText", ExportText);
    if (Panel) Panel->setActive(false);
}

bool ParentsController::isOpen() const { return Panel && Panel->activeSelf(); }

void ParentsController::Open() {
    const std::time_t now = std::time(nullptr);
    std::vector<AnswerRecord> answers;
    // A file that cannot be read shows as an empty record; the log says why.
    StorageAttempt::run("The parents' view could not read the record", [&] {
        answers = RecordLog::Answers(DatabaseFile::Open(), now - ProgressReport::kDays * kDaySeconds);
    });
    report_ = ProgressReport::Build(answers, now, utcOffset(now));
    fill();
    fillGames();
    if (ExportText) ExportText->text.clear();
    ShowSummary();
    if (Panel) {
        Panel->setActive(true);
        Panel->setAsLastSibling();
    }
}

void ParentsController::Close() {
    if (Panel) Panel->setActive(false);
}

void ParentsController::ShowSummary() {
    if (SummaryPage) SummaryPage->setActive(true);
    if (GamesPage) GamesPage->setActive(false);
    if (SummaryTab) SummaryTab->color = Palette::Orange;
    if (GamesTab) GamesTab->color = Palette::Blue;
}

void ParentsController::ShowGames() {
    if (SummaryPage) SummaryPage->setActive(false);
    if (GamesPage) GamesPage->setActive(true);
    if (SummaryTab) SummaryTab->color = Palette::Blue;
    if (GamesTab) GamesTab->color = Palette::Orange;
}

std::string ParentsController::GameName(EnumGameType game, EnumOperationType op) {
    const MenuPage* page = pageOf(game);
    std::string name = page ? eng::tr(page->title) : toString(game);
    const std::string operation = MenuCatalog::operationTitle(op);
    return operation.empty() ? name : name + " · " + operation;
}

std::string ParentsController::WrongLine(const ProgressReport::Wrong& wrong) {
    return AskedWording::Shown(wrong.game, wrong.asked) + "   " + eng::fill(eng::trn("({0} kez)", "({0} kez)", static_cast<unsigned long>(wrong.count)), {std::to_string(wrong.count)});
}

std::string ParentsController::Summary(const ProgressReport& report) {
    if (report.weekAnswers == 0) return eng::tr("Bu hafta hiç soru çözülmedi");
    const auto answers = static_cast<unsigned long>(report.weekAnswers);
    std::string line = eng::fill(eng::trn("Bu hafta {0} soru, %{1} doğru", "Bu hafta {0} soru, %{1} doğru", answers),
                                 {std::to_string(report.weekAnswers),
                                  std::to_string(ProgressReport::Percent(report.weekRight, report.weekAnswers))});
    if (!report.weekHardest.empty()) line += eng::fill(eng::tr("; en çok zorlanılan: {0}"), {report.weekHardest});
    return line;
}

void ParentsController::fill() {
    const bool empty = report_.empty();
    if (SummaryText) {
        ProgressReport worded = report_;
        if (!worded.weekHardest.empty())
            worded.weekHardest = AskedWording::Shown(worded.weekHardestGame, worded.weekHardest);
        SummaryText->text = empty ? "" : Summary(worded);
    }
    if (Figures) Figures->setActive(!empty);
    if (EmptyState) EmptyState->setActive(empty);
    if (empty) return;

    std::int64_t slowest = 0;
    for (const auto& day : report_.days) slowest = std::max(slowest, day.medianMillis);
    // The time chart's top is a whole number of seconds, a little above the slowest day.
    const std::int64_t top = std::max<std::int64_t>(1000, (slowest * 11 / 10 + 999) / 1000 * 1000);
    std::vector<float> right, time;
    for (const auto& day : report_.days) {
        right.push_back(day.answers ? static_cast<float>(day.right) / static_cast<float>(day.answers) : -1.0f);
        time.push_back(day.answers ? static_cast<float>(day.medianMillis) / static_cast<float>(top) : -1.0f);
    }
    if (RightChart) RightChart->values = right;
    if (TimeChart) TimeChart->values = time;
    if (TimeScaleText) TimeScaleText->text = eng::fill(eng::tr("en üst: {0}"), {seconds(top)});
    for (std::size_t i = 0; i < WrongRows.size(); ++i) {
        if (!WrongRows[i]) continue;
        if (i < report_.mostWrong.size())
            WrongRows[i]->text = std::to_string(i + 1) + ". " + WrongLine(report_.mostWrong[i]);
        else
            WrongRows[i]->text = i == 0 ? eng::tr("Son 30 günde yanlış cevap yok.") : "";
    }
}

void ParentsController::fillGames() {
    // The rows in the main menu's order; a file that cannot be read shows no level done.
    std::vector<std::shared_ptr<GameType>> types;
    const auto catalogue = GameTypeService().List();
    for (const MenuPage& page : MenuCatalog::pages())
        for (EnumOperationType op : page.operations)
            for (const auto& type : catalogue)
                if (type->SceneId == page.scene && type->OperationTypeId == op) types.push_back(type);
    std::vector<std::pair<int, int>> figures(types.size()); // levels done, stars
    StorageAttempt::run("The parents' view could not read the levels", [&] {
        for (std::size_t i = 0; i < types.size(); ++i) {
            const auto rows = LevelProgress::Stored(*types[i]);
            figures[i] = {LevelProgress::NextLevel(*types[i], rows) - 1, LevelProgress::Stars(*types[i], rows)};
        }
    });
    for (std::size_t i = 0; i < types.size() && i < GameNames.size() && i < GameFigures.size(); ++i) {
        if (GameNames[i]) GameNames[i]->text = GameName(types[i]->GameTypeId, types[i]->OperationTypeId);
        if (GameFigures[i])
            GameFigures[i]->text =
                eng::fill(eng::tr("{0}/{1} seviye"), {std::to_string(figures[i].first),
                                                      std::to_string(types[i]->LevelMaxCount)}) +
                " · " +
                eng::fill(eng::trn("{0} yıldız", "{0} yıldız", static_cast<unsigned long>(figures[i].second)),
                          {std::to_string(figures[i].second)});
    }
}

void ParentsController::Export() {
    std::string csv;
    const bool read = StorageAttempt::run("The record could not be read for the export", [&] {
        csv = ProgressExport::Csv(ProgressExport::Read(DatabaseFile::Open()));
    });
    char day[16] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    // TRANSLATORS: the name of the exported file; letters, digits and dashes only, ending in .csv.
    const std::string name = eng::fill(eng::tr("Numzo-ilerleme-{0}.csv"), {day});
    const auto where = read ? eng::FileExport::save(name, csv, "text/csv") : std::nullopt;
    if (ExportText) ExportText->text = where ? eng::fill(eng::tr("Kaydedildi: {0}"), {*where}) : eng::tr("Kaydedilemedi; kayıt okunamadı ya da yazılamadı.");
}
