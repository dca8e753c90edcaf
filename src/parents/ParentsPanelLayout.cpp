#include "parents/ParentsPanelLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "parents/ParentsController.h"
#include "kit/Buttons.h"
#include "kit/Palette.h"
#include "kit/Panels.h"

using namespace eng;

namespace {
constexpr float kCardWidth = 1040, kCardHeight = 1860;
constexpr float kInner = 960;
constexpr float kPageTop = 305;
constexpr int kGameRows = 16;

/// A rect by its top-left corner in its parent, canvas pixels (a placement's offset is its centre's).
Placement box(float x, float y, float w, float h) { return {.anchor = {0, 0}, .size = {w, h}, .offset = {x + w / 2, y + h / 2}}; }
/// The same, centred across a parent `parentWidth` wide.
Placement row(float y, float w, float h, float parentWidth = kCardWidth) { return box((parentWidth - w) / 2, y, w, h); }

Label& text(GameObject& parent, const std::string& name, const std::string& words, const Placement& at, float size,
            Label::Align align = Label::Align::Left) {
    return UiFactory::label(parent, name, words, at,
                            {.size = size, .color = Palette::Ink, .align = align, .bestFit = true, .minSize = 26});
}

/// A chart with its title above and the span of days under it; returns the chart.
Chart& chart(GameObject& page, const std::string& name, const std::string& title, float y, Color ink, Chart::Kind kind) {
    text(page, name + "Title", title, row(y, kInner, 60), 42);
    Chart& c = UiFactory::rect(page, name, row(y + 62, kInner, 230))
                   .addComponent<Chart>();
    c.kind = kind;
    c.color = ink;
    c.raycastTarget = false;
    text(page, name + "From", eng::tr("30 gün önce"), row(y + 296, kInner, 44), 32);
    text(page, name + "To", eng::tr("bugün"), row(y + 296, kInner, 44), 32,
         Label::Align::Right);
    return c;
}
} // namespace

ParentsController& ParentsPanelLayout::build(GameObject& canvas) {
    GameObject& card = Panels::modal(canvas, "ParentsPanel", {.size = {kCardWidth, kCardHeight}});
    GameObject& panel = *card.parent();
    UiFactory::label(card, "ParentsTitle", eng::tr("Ebeveyn Köşesi"), row(30, 900, 110),
                     {.size = 84, .color = Palette::Orange, .shadow = 5});

    GameObject& holder = UiFactory::rect(canvas, "ParentsController", {.anchor = {0, 0}, .size = {0, 0}});
    ParentsController& ctrl = holder.addComponent<ParentsController>();
    ctrl.Panel = &panel;

    Button& summaryTab = Buttons::button(card, "SummaryTab", eng::tr("Özet"),
                                          box(60, 150, 440, 140),
                                          {.color = Palette::Orange, .fontSize = 60});
    Button& gamesTab = Buttons::button(card, "GamesTab", eng::tr("Oyunlar"),
                                        box(540, 150, 440, 140),
                                        {.color = Palette::Blue, .fontSize = 60});
    ctrl.SummaryTab = summaryTab.gameObject().getComponent<Image>();
    ctrl.GamesTab = gamesTab.gameObject().getComponent<Image>();

    // The summary page: the week, the charts and the questions most often wrong.
    GameObject& summary =
        UiFactory::rect(card, "SummaryPage", row(kPageTop, kCardWidth, 1240));
    ctrl.SummaryPage = &summary;
    ctrl.SummaryText = &UiFactory::label(summary, "SummaryText", "",
                                         row(0, kInner, 130),
                                         {.size = 48, .color = Palette::Ink, .bestFit = true, .minSize = 30});
    ctrl.SummaryText->wrap = true;

    GameObject& figures = UiFactory::rect(summary, "Figures", row(140, kCardWidth, 1100));
    ctrl.Figures = &figures;
    ctrl.RightChart = &chart(figures, "RightChart", eng::tr("Doğru cevap oranı"), 0, Palette::Green, Chart::Kind::Bars);
    ctrl.TimeChart = &chart(figures, "TimeChart", eng::tr("Cevap süresi (ortanca)"), 350, Palette::Purple, Chart::Kind::Line);
    ctrl.TimeScaleText = &text(figures, "TimeScaleText", "", row(350, kInner, 60),
                               34, Label::Align::Right);
    text(figures, "WrongTitle", eng::tr("En çok yanlış yapılanlar (son 30 gün)"),
         row(705, kInner, 60), 42);
    for (int i = 0; i < ParentsController::kWrongRows; ++i) {
        const float x = i < 5 ? 40 : 540, y = 775 + static_cast<float>(i % 5) * 64;
        ctrl.WrongRows.push_back(&text(figures, "WrongRow" + std::to_string(i), "",
                                       box(x, y, 470, 60), 38));
    }

    GameObject& empty = UiFactory::rect(summary, "EmptyState", row(60, kCardWidth, 1000));
    ctrl.EmptyState = &empty;
    UiFactory::picture(empty, "EmptyPicture", "Sprites/card_count", row(40, 420, 420),
                       {.raycastTarget = false});
    Label& hint = UiFactory::label(empty, "EmptyText",
                                   eng::tr("Henüz kayıt yok. Çocuğunuz birkaç oyun oynadığında burada hangi soruları "
                                           "çözdüğünü, ne kadar doğru ve ne kadar hızlı cevap verdiğini göreceksiniz."),
                                   row(520, 880, 360),
                                   {.size = 50, .color = Palette::Ink});
    hint.wrap = true;

    // The games page: one striped row per game and operation.
    GameObject& games =
        UiFactory::rect(card, "GamesPage", row(kPageTop, kCardWidth, 1240));
    ctrl.GamesPage = &games;
    for (int i = 0; i < kGameRows; ++i) {
        const std::string n = std::to_string(i);
        Image& stripe = UiFactory::box(games, "GameRow" + n, row(10 + static_cast<float>(i) * 74, kInner, 68),
                                    {.color = i % 2 ? Palette::White : Palette::White.withAlpha(130), .radius = 20,
                                     .raycastTarget = false});
        ctrl.GameNames.push_back(&text(stripe.gameObject(), "GameName" + n, "",
                                       box(24, 4, 540, 60), 34));
        ctrl.GameFigures.push_back(&text(stripe.gameObject(), "GameFigures" + n, "",
                                         box(kInner - 404, 4, 380, 60), 32,
                                         Label::Align::Right));
    }

    // What the export did, over the two buttons.
    ctrl.ExportText = &UiFactory::label(card, "ExportText", "",
                                        row(kCardHeight - 290, kInner, 90),
                                        {.size = 32, .color = Palette::Ink, .bestFit = true, .minSize = 20});
    ctrl.ExportText->wrap = true;
    Button& exportButton = Buttons::button(card, "ExportButton", eng::tr("Dışa aktar"),
                                            box(60, kCardHeight - 190, 440, 140),
                                            {.color = Palette::Blue, .fontSize = 60});
    Button& close = Buttons::button(card, "CloseParentsButton", eng::tr("Kapat"),
                                     box(540, kCardHeight - 190, 440, 140),
                                     {.color = Palette::Green, .fontSize = 60});

    summaryTab.addListener([&ctrl] { ctrl.ShowSummary(); });
    gamesTab.addListener([&ctrl] { ctrl.ShowGames(); });
    exportButton.addListener([&ctrl] { ctrl.Export(); });
    close.addListener([&ctrl] { ctrl.Close(); });
    panel.setActive(false);
    return ctrl;
}
