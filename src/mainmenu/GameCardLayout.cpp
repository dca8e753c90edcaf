#include "mainmenu/GameCardLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "kit/MenuCatalog.h"
#include "kit/SceneKit.h"
#include "mainmenu/GameTypeController.h"
#include "mainmenu/GameTypeModel.h"

using namespace eng;

namespace {
constexpr float kRowTop = 290, kRowHeight = 170, kRowGap = 22;

Image& decoration(Image& img) {
    img.raycastTarget = false;
    return img;
}

/// "Bölüm" over the next level number; returns the number's object.
GameObject& levelBadge(GameObject& parent, Color color, float ax, float ay, float w, float h, float dx, float dy) {
    Image& box = decoration(UiFactory::box(parent, "LevelBadge", ax, ay, w, h, color, 40, dx, dy));
    box.outlineWidth = 5;
    box.outlineColor = SceneKit::White;
    UiFactory::label(box.gameObject(), "LevelCaption", "Bölüm", 38, SceneKit::White, 0.5f, 0, w, 50, 0, 34);
    Label& number = UiFactory::label(box.gameObject(), "GameLevel", "1", 72, SceneKit::White, 0.5f, 1, w - 20, 80, 0, -48);
    number.bestFit = true;
    number.shadowOffset = 4;
    return number.gameObject();
}
} // namespace

void GameCardLayout::pages(GameObject& content) {
    for (const MenuPage& info : MenuCatalog::pages()) {
        GameObject& page = UiFactory::fill(content, "Page_" + toString(info.scene));
        page.addComponent<GameTypeModel>().SceneId = info.scene;
        if (info.operations.size() == 1 && info.operations.front() == EnumOperationType::None) {
            bigCard(page, info);
            continue;
        }
        // The page's title with the game's picture; the cards below name the operations.
        Image& head = decoration(UiFactory::box(page, "PageTitle", 0.5f, 0, 960, 200, info.tint, 60, 0, 150));
        head.outlineWidth = 6;
        head.outlineColor = info.accent;
        decoration(UiFactory::picture(head.gameObject(), "PageIcon", info.picture, 0, 0.5f, 170, 170, 110, 0));
        Label& title = UiFactory::label(head.gameObject(), "PageTitleText", info.title, 80, info.accent, 0.5f, 0.5f, 720,
                                        170, 90, 0);
        title.bestFit = true;
        title.shadowOffset = 3;
        for (size_t i = 0; i < info.operations.size(); ++i) operationCard(page, info, info.operations[i], static_cast<int>(i));
    }
}

void GameCardLayout::operationCard(GameObject& page, const MenuPage& info, EnumOperationType op, int row) {
    const std::string name = "Card_" + toString(info.scene) + "_" + toString(op);
    const Color color = MenuCatalog::operationColor(op);
    Image& card = UiFactory::box(page, name, 0.5f, 0, 940, kRowHeight, SceneKit::White, 52, 0,
                                 kRowTop + kRowHeight * 0.5f + static_cast<float>(row) * (kRowHeight + kRowGap));
    card.outlineWidth = 7;
    card.outlineColor = color;
    card.shadowOffset = 10;
    GameObject& c = card.gameObject();

    Image& sign = decoration(UiFactory::box(c, "OperationSign", 0, 0.5f, 136, 136, color, 68, 96, 0));
    sign.outlineWidth = 5;
    sign.outlineColor = SceneKit::White;
    Label& symbol = UiFactory::label(sign.gameObject(), "OperationSymbol", MenuCatalog::operationSymbol(op), 96,
                                     SceneKit::White, 0.5f, 0.5f, 130, 130, 0, -4);
    symbol.bestFit = true;
    decoration(UiFactory::picture(c, "GameIcon", info.picture, 0, 0.5f, 84, 84, 204, 40));
    Label& title = UiFactory::label(c, "Title", MenuCatalog::operationTitle(op), 72, SceneKit::Ink, 0, 0.5f, 450, 140,
                                    490, 0);
    title.align = Label::Align::Left;
    title.bestFit = true;
    wire(c, page, op, levelBadge(c, color, 1, 0.5f, 190, 150, -118, 0));
}

void GameCardLayout::bigCard(GameObject& page, const MenuPage& info) {
    const std::string name = "Card_" + toString(info.scene) + "_" + toString(EnumOperationType::None);
    Image& card = UiFactory::box(page, name, 0.5f, 0, 880, 1120, info.tint, 70, 0, 620);
    card.gradient = true;
    card.colorBottom = SceneKit::White;
    card.outlineWidth = 10;
    card.outlineColor = info.accent;
    card.shadowOffset = 16;
    GameObject& c = card.gameObject();

    Label& title = UiFactory::label(c, "Title", info.title, 96, info.accent, 0.5f, 0, 800, 170, 0, 130);
    title.bestFit = true;
    title.shadowOffset = 4;
    decoration(UiFactory::box(c, "PictureGlow", 0.5f, 0, 520, 520, Color{255, 255, 255, 190}, 260, 0, 530));
    decoration(UiFactory::picture(c, "Picture", info.picture, 0.5f, 0, 390, 390, 0, 530));

    GameObject& number = levelBadge(c, info.accent, 0.5f, 1, 250, 170, -190, -145);
    Image& play = decoration(UiFactory::box(c, "PlayBadge", 0.5f, 1, 360, 170, SceneKit::Green, 85, 160, -145));
    play.outlineWidth = 6;
    play.outlineColor = SceneKit::White;
    decoration(UiFactory::picture(play.gameObject(), "PlayIcon", "Sprites/play", 0, 0.5f, 96, 96, 80, 0));
    Label& playText = UiFactory::label(play.gameObject(), "PlayText", "Oyna", 72, SceneKit::White, 0.5f, 0.5f, 210, 120, 62, 0);
    playText.shadowOffset = 4;
    playText.bestFit = true;
    wire(c, page, EnumOperationType::None, number);
}

void GameCardLayout::wire(GameObject& card, GameObject& page, EnumOperationType op, GameObject& levelText) {
    GameTypeController& ctrl = card.addComponent<GameTypeController>();
    ctrl.gameTypeModel = page.getComponent<GameTypeModel>();
    ctrl.OperationType = op;
    ctrl.GameLevel = levelText.getComponent<Label>();
    Button& button = card.addComponent<Button>();
    button.pressedScale = 0.96f;
    button.addListener([&ctrl] { ctrl.GoOperation(); });
    SceneKit::addClick(card);
}
