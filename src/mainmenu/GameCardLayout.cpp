#include "mainmenu/GameCardLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "kit/MenuCatalog.h"
#include "kit/Icons.h"
#include "kit/Buttons.h"
#include "kit/Palette.h"
#include "mainmenu/GameTypeController.h"
#include "mainmenu/GameTypeModel.h"

using namespace eng;

namespace {
// Rows repeat every 170 + 22 = 192 units. The title box is centred at 150 and is 200 high, so it
// ends at 250 and leaves 40 units free above the first card.
constexpr float kRowTop = 290, kRowHeight = 170, kRowGap = 22;

/// "Bölüm" over the next level number, and the hidden stars of a game done.
CardBadge levelBadge(GameObject& parent, Color color, const Placement& at) {
    Image& box = UiFactory::box(
        parent, "LevelBadge", at,
        {.color = color, .radius = 40, .outline = 5, .outlineColor = Palette::White, .raycastTarget = false});
    const float w = at.size.x;
    CardBadge badge;
    badge.caption = &UiFactory::label(box.gameObject(), "LevelCaption", eng::tr("Bölüm"),
                                      {.anchor = {0.5f, 0}, .size = {w - 16, 50}, .offset = {0, 34}},
                                      {.size = 38, .color = Palette::White, .bestFit = true});
    const Placement numberLine{.anchor = {0.5f, 1}, .size = {w - 20, 80}, .offset = {0, -48}};
    badge.level = &UiFactory::label(box.gameObject(), "GameLevel", "1", numberLine,
                                    {.size = 72, .color = Palette::White, .bestFit = true, .shadow = 4});
    GameObject& done = UiFactory::rect(box.gameObject(), "DoneStars", numberLine);
    UiFactory::picture(done, "DoneStarIcon", "Sprites/star", {.anchor = {0, 0.5f}, .size = {64, 64}, .offset = {32, 0}},
                       {.raycastTarget = false});
    badge.stars = &UiFactory::label(done, "StarTotal", "0",
                                    {.anchor = {1, 0.5f}, .size = {w - 96, 80}, .offset = {-(w - 96) * 0.5f, 0}},
                                    {.size = 64, .color = Palette::White, .bestFit = true, .shadow = 4});
    done.setActive(false);
    badge.done = &done;
    return badge;
}
} // namespace

void GameCardLayout::pages(GameObject& content) {
    for (const MenuPage& info : MenuCatalog::pages()) {
        GameObject& page = UiFactory::fill(content, "Page_" + toString(info.scene));
        // The model has to be on the page before any card is built, because wire() looks it up
        // there.
        page.addComponent<GameTypeModel>().SceneId = info.scene;
        // A list holding just None stands for a game without operations. An empty list does not
        // match and gives a page with a title and no cards.
        if (info.operations.size() == 1 && info.operations.front() == EnumOperationType::None) {
            bigCard(page, info);
            continue;
        }
        pageTitle(page, info);
        for (size_t i = 0; i < info.operations.size(); ++i)
            operationCard(page, info, info.operations[i], static_cast<int>(i));
    }
}

void GameCardLayout::pageTitle(GameObject& page, const MenuPage& info) {
    Image& head = UiFactory::box(
        page, "PageTitle", {.anchor = {0.5f, 0}, .size = {960, 200}, .offset = {0, 150}},
        {.color = info.tint, .radius = 60, .outline = 6, .outlineColor = info.accent, .raycastTarget = false});
    UiFactory::picture(head.gameObject(), "PageIcon", info.picture,
                       {.anchor = {0, 0.5f}, .size = {170, 170}, .offset = {110, 0}}, {.raycastTarget = false});
    UiFactory::label(head.gameObject(), "PageTitleText", eng::tr(info.title), {.size = {720, 170}, .offset = {90, 0}},
                     {.size = 80, .color = info.accent, .bestFit = true, .shadow = 3});
}

void GameCardLayout::operationCard(GameObject& page, const MenuPage& info, EnumOperationType op, int row) {
    const std::string name = "Card_" + toString(info.scene) + "_" + toString(op);
    const Color color = MenuCatalog::operationColor(op);
    const float top = kRowTop + kRowHeight * 0.5f + static_cast<float>(row) * (kRowHeight + kRowGap);
    Image& card =
        UiFactory::box(page, name, {.anchor = {0.5f, 0}, .size = {940, kRowHeight}, .offset = {0, top}},
                       {.color = Palette::White, .radius = 52, .outline = 7, .outlineColor = color, .shadow = 10});
    GameObject& c = card.gameObject();

    Image& sign = UiFactory::box(
        c, "OperationSign", {.anchor = {0, 0.5f}, .size = {136, 136}, .offset = {96, 0}},
        {.color = color, .radius = 68, .outline = 5, .outlineColor = Palette::White, .raycastTarget = false});
    UiFactory::label(sign.gameObject(), "OperationSymbol", MenuCatalog::operationSymbol(op),
                     {.size = {130, 130}, .offset = {0, -4}}, {.size = 96, .color = Palette::White, .bestFit = true});
    UiFactory::picture(c, "GameIcon", info.picture, {.anchor = {0, 0.5f}, .size = {84, 84}, .offset = {204, 40}},
                       {.raycastTarget = false});
    UiFactory::label(c, "Title", MenuCatalog::operationTitle(op),
                     {.anchor = {0, 0.5f}, .size = {450, 140}, .offset = {490, 0}},
                     {.size = 72, .color = Palette::Ink, .align = Label::Align::Left, .bestFit = true});
    wire(c, page, op, levelBadge(c, color, {.anchor = {1, 0.5f}, .size = {190, 150}, .offset = {-118, 0}}));
}

void GameCardLayout::bigCard(GameObject& page, const MenuPage& info) {
    const std::string name = "Card_" + toString(info.scene) + "_" + toString(EnumOperationType::None);
    Image& card = UiFactory::box(page, name, {.anchor = {0.5f, 0}, .size = {880, 1120}, .offset = {0, 620}},
                                 {.color = info.tint,
                                  .bottom = Palette::White,
                                  .radius = 70,
                                  .outline = 10,
                                  .outlineColor = info.accent,
                                  .shadow = 16});
    GameObject& c = card.gameObject();

    UiFactory::label(c, "Title", eng::tr(info.title), {.anchor = {0.5f, 0}, .size = {800, 170}, .offset = {0, 130}},
                     {.size = 96, .color = info.accent, .bestFit = true, .shadow = 4});
    UiFactory::box(c, "PictureGlow", {.anchor = {0.5f, 0}, .size = {520, 520}, .offset = {0, 530}},
                   {.color = Color{255, 255, 255, 190}, .radius = 260, .raycastTarget = false});
    UiFactory::picture(c, "Picture", info.picture, {.anchor = {0.5f, 0}, .size = {390, 390}, .offset = {0, 530}},
                       {.raycastTarget = false});

    const CardBadge badge = levelBadge(c, info.accent, {.anchor = {0.5f, 1}, .size = {250, 170}, .offset = {-190, -145}});
    Image& play = UiFactory::box(c, "PlayBadge", {.anchor = {0.5f, 1}, .size = {360, 170}, .offset = {160, -145}},
                                 {.color = Palette::Green,
                                  .radius = 85,
                                  .outline = 6,
                                  .outlineColor = Palette::White,
                                  .raycastTarget = false});
    Buttons::symbol(play.gameObject(), "PlayIcon", Icons::Play, {.anchor = {0, 0.5f}, .size = {96, 96}, .offset = {80, 0}},
                     64, Palette::White);
    UiFactory::label(play.gameObject(), "PlayText", eng::tr("Oyna"), {.size = {210, 120}, .offset = {62, 0}},
                     {.size = 72, .color = Palette::White, .bestFit = true, .shadow = 4});
    wire(c, page, EnumOperationType::None, badge);
}

void GameCardLayout::wire(GameObject& card, GameObject& page, EnumOperationType op, const CardBadge& badge) {
    GameTypeController& ctrl = card.addComponent<GameTypeController>();
    ctrl.gameTypeModel = page.getComponent<GameTypeModel>();
    ctrl.OperationType = op;
    ctrl.GameLevel = badge.level;
    ctrl.LevelCaption = badge.caption;
    ctrl.DoneStars = badge.done;
    ctrl.StarTotal = badge.stars;
    Button& button = card.addComponent<Button>();
    button.pressedScale = 0.96f;
    button.addListener([&ctrl] { ctrl.GoOperation(); });
    Buttons::addClick(card);
}
