#include "levelmap/LevelLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "flow/GameManager.h"
#include "kit/BackKey.h"
#include "kit/Badges.h"
#include "kit/Buttons.h"
#include "kit/CoinController.h"
#include "kit/Icons.h"
#include "kit/MenuCatalog.h"
#include "kit/MenuWidgets.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/SceneSetup.h"
#include "kit/ScoreController.h"
#include "levelmap/LevelController.h"
#include "levelmap/LevelMapFeedback.h"

using namespace eng;

namespace {
constexpr float kCellW = 430, kCellH = 190;
// The view ends above the banner strip a full main menu may have shown.
constexpr float kViewTop = 460, kViewHeight = 1200;
constexpr Vec2 kCoinBadgeAt{640, 100};
/// The title's line: nearly the screen's width, the cloud and the sun kept below it at the sides.
constexpr float kTitleWidth = 1010;

/// The face's own rounded box; the level map puts the button on it.
Image& faceImage(GameObject& face, const std::string& name, Color top, Color bottom, float grow = 0) {
    Image& img = UiFactory::fill(face, name, -grow).addComponent<Image>();
    img.setStyle(
        {.color = top, .bottom = bottom, .radius = 64, .outline = 7, .outlineColor = Palette::White, .shadow = 10});
    return img;
}

/// A locked level: its number, quieter, with a small lock in the tile's top corner clear of
/// even three digits, and the price with room between the coin and the digits.
void lockFace(GameObject& button) {
    GameObject& face = UiFactory::fill(button, "LockFace");
    faceImage(face, "LockImage", Color::hex(0xC9D6E6), Color::hex(0xA9BACF));
    Image& price = UiFactory::box(
        face, "Price", {.anchor = {1, 0.5f}, .size = {230, 110}, .offset = {-140, 0}},
        {.color = Palette::White, .radius = 55, .outline = 5, .outlineColor = Palette::Gold, .raycastTarget = false});
    UiFactory::label(price.gameObject(), "PriceText", "0", {.anchor = {1, 0.5f}, .size = {128, 92}, .offset = {-72, 0}},
                     {.size = 64, .color = Palette::Ink, .bestFit = true});
    UiFactory::picture(price.gameObject(), "PriceCoin", "Sprites/coin",
                       {.anchor = {0, 0.5f}, .size = {72, 72}, .offset = {46, 0}}, {.raycastTarget = false});
    UiFactory::label(face, "LockNumber", "1", {.anchor = {0, 0.5f}, .size = {124, 150}, .offset = {108, 10}},
                     {.size = 96,
                      .color = Color::hex(0x61738C),
                      .bestFit = true,
                      .shadow = 4,
                      .shadowColor = Color{255, 255, 255, 160}});
    UiFactory::picture(face, "LockIcon", "Sprites/lock", {.anchor = {0, 0}, .size = {48, 48}, .offset = {46, 44}},
                       {.raycastTarget = false});
    face.setActive(false);
}

void currentFace(GameObject& button) {
    GameObject& face = UiFactory::fill(button, "CurrentFace");
    faceImage(face, "CurrentImage", Color::hex(0xFFB938), Color::hex(0xFF7A1C), 10).outlineWidth = 10;
    Image& play = UiFactory::box(face, "PlayBadge", {.anchor = {1, 0.5f}, .size = {130, 130}, .offset = {-110, 0}},
                                 {.color = Palette::White, .radius = 65, .shadow = 6, .raycastTarget = false});
    // The triangle's ink sits a little right of its middle so it looks centred.
    Buttons::symbol(play.gameObject(), "PlayIcon", Icons::Play, {.size = {130, 130}, .offset = {5, 0}}, 64,
                     Color::hex(0xFF8A1C));
    // A slow pulse: the one level to play stands out.
    face.addComponent<Animator>().addState(
        AnimationClip("Pulse", 1.1f, true)
            .scale("", {{0, {1, 1}}, {0.55f, {1.08f, 1.08f}}, {1.1f, {1, 1}}}, Ease::InOut));
    face.setActive(false);
}

void oldFace(GameObject& button) {
    GameObject& face = UiFactory::fill(button, "OldFace");
    Image& image = faceImage(face, "OldImage", Color::hex(0x7FD97A), Color::hex(0x43B649));
    // Left, middle (the big one, a little higher) and right, as on the result screen; the stars
    // earned fill from the left over the dim places of all three.
    const Placement area{.anchor = {1, 0.5f}, .size = {230, 160}, .offset = {-128, 0}};
    const Placement spots[] = {{.size = {84, 84}, .offset = {-74, 18}},
                               {.size = {100, 100}, .offset = {0, -18}},
                               {.size = {84, 84}, .offset = {74, 18}}};
    GameObject& places = UiFactory::rect(image.gameObject(), "StarPlaces", area);
    GameObject& stars = UiFactory::rect(face, "Stars", area);
    for (int i = 0; i < 3; ++i) {
        UiFactory::picture(places, "StarPlace" + std::to_string(i), "Sprites/star", spots[i],
                           {.tint = Color{30, 100, 40, 80}, .raycastTarget = false});
        UiFactory::picture(stars, "Star" + std::to_string(i), "Sprites/star", spots[i], {.raycastTarget = false})
            .gameObject()
            .setActive(false);
    }
    face.setActive(false);
}

/// The game's title and, for the arithmetic games, its operation on a pill below it.
void header(GameObject& canvas) {
    // The game being chosen is known before this scene is built.
    std::string title, operation;
    if (const auto& type = GameManager::ThisGameType) {
        const MenuPage* page = MenuCatalog::page(type->SceneId);
        title = page ? eng::tr(page->title) : type->Name;
        operation = MenuCatalog::operationTitle(type->OperationTypeId);
    }
    // Without an operation line the title stands alone, a little lower. Every game's title
    // takes one letter size, the one at which the longest fits the line.
    UiFactory::label(
        canvas, "GameTitle", title,
        {.anchor = {0.5f, 0}, .size = {kTitleWidth, 130}, .offset = {0, operation.empty() ? 305.0f : 290.0f}},
        {.size = LevelLayout::kTitleSize, .color = Palette::Ink, .bestFit = true, .shadow = 4,
         .shadowColor = Color{255, 255, 255, 200}});
    if (operation.empty()) return;
    Image& pill = UiFactory::box(canvas, "OperationBadge", {.anchor = {0.5f, 0}, .size = {520, 96}, .offset = {0, 405}},
                                 {.color = MenuCatalog::operationColor(GameManager::ThisGameType->OperationTypeId),
                                  .radius = 48,
                                  .outline = 5,
                                  .outlineColor = Palette::White,
                                  .raycastTarget = false});
    UiFactory::label(pill.gameObject(), "OperationTitle", operation, {.size = {480, 86}},
                     {.size = 60, .color = Palette::White, .shadow = 3});
}

/// The paged view the controller fills with level pages (its content "Parrent"), and its arrows.
ScrollSnap& pageView(GameObject& canvas) {
    GameObject& viewObj = UiFactory::rect(
        canvas, "pageScrollView",
        {.anchor = {0.5f, 0}, .size = {1080, kViewHeight}, .offset = {0, kViewTop + kViewHeight * 0.5f}});
    ScrollSnap& view = viewObj.addComponent<ScrollSnap>();
    view.showDots = true;
    view.content.reset(&UiFactory::fill(viewObj, "Parrent"));
    MenuWidgets::pageArrows(canvas, view, kViewTop + kViewHeight - 50);
    return view;
}
/// Left of the gold badge, hidden: the price of a level the child cannot pay yet, to hold
/// against the gold there is.
GameObject& priceHint(GameObject& canvas, Vec2 badgeAt) {
    Image& pill = UiFactory::box(
        canvas, "PriceHint", {.anchor = {0, 0}, .size = {270, 116}, .offset = badgeAt - Vec2{290, 0}},
        {.color = Palette::White, .radius = 58, .outline = 6, .outlineColor = Palette::Red, .shadow = 6,
         .raycastTarget = false});
    UiFactory::picture(pill.gameObject(), "PriceHintIcon", "Sprites/coin",
                       {.anchor = {0, 0.5f}, .size = {84, 84}, .offset = {62, 0}}, {.raycastTarget = false});
    UiFactory::label(pill.gameObject(), "PriceHintText", "0", {.size = {150, 96}, .offset = {45, 0}},
                     {.size = 64, .color = Palette::Red, .bestFit = true});
    return pill.gameObject();
}

LevelMapFeedback& feedback(GameObject& canvas, GameObject& ctrlObj, Label& coinText) {
    LevelMapFeedback& f = ctrlObj.addComponent<LevelMapFeedback>();
    f.CoinText = &coinText;
    // The label is only the number inside the badge; its parent is what shakes and where the coins
    // take off.
    f.CoinBadge = coinText.gameObject().parent();
    GameObject& hint = priceHint(canvas, kCoinBadgeAt);
    f.PriceHint = &hint;
    // The path repeats the name given in priceHint, so renaming the label means changing both
    // places.
    f.PriceHintText = hint.findPath("PriceHintText")->getComponent<Label>();
    f.Canvas = &canvas;
    f.DenySound = canvas.engine().audio().load("Sounds/wrong");
    f.PaySound = canvas.engine().audio().load("Sounds/coin");
    return f;
}
} // namespace

Template LevelLayout::levelPage() {
    // The function is kept in the template and describes one page; the controller's instantiate
    // call supplies the parent.
    return Template{"LevelPage", [](GameObject& root) {
                        root.addComponent<RectTransform>();
                        LayoutGroup& grid = root.addComponent<LayoutGroup>();
                        grid.direction = LayoutGroup::Direction::Grid;
                        grid.columns = 2;
                        grid.cellSize = {kCellW, kCellH};
                        grid.spacing = 60;
                        // Separate from the gap between columns: rows are packed tighter so that
                        // five of them fit above the dots.
                        grid.rowSpacing = 22;
                        // Room for the page dots under the grid.
                        grid.paddingBottom = 100;
                    }};
}

Template LevelLayout::levelButton() {
    return Template{"LevelButton", [](GameObject& root) {
                        root.addComponent<RectTransform>().sizeDelta = {kCellW, kCellH};
                        lockFace(root);
                        currentFace(root);
                        oldFace(root);
                        UiFactory::label(root, "LevelNumber", "1",
                                         {.anchor = {0, 0.5f}, .size = {200, 180}, .offset = {115, 0}},
                                         {.size = 104,
                                          .color = Palette::White,
                                          .bestFit = true,
                                          .shadow = 6,
                                          .shadowColor = Color{0, 0, 0, 90}});
                    }};
}

void LevelLayout::build(Scene& scene) {
    SceneSetup::camera(scene);
    SceneSetup::settings(scene);
    MenuWidgets::menuMusic(scene);

    GameObject& canvas = UiFactory::canvas(scene, "Canvas");
    Panels::background(canvas, Palette::Sky, Palette::Cream);
    // Beside the operation's pill, clear of the title above and of the level buttons below.
    UiFactory::picture(canvas, "Cloud", "Sprites/cloud", {.anchor = {0, 0}, .size = {160, 120}, .offset = {115, 410}},
                       {.raycastTarget = false});
    UiFactory::picture(canvas, "Sun", "Sprites/sun", {.anchor = {0, 0}, .size = {124, 124}, .offset = {975, 410}},
                       {.raycastTarget = false});
    header(canvas);

    ScrollSnap& view = pageView(canvas);

    GameObject& ctrlObj = UiFactory::fill(canvas, "LevelController");
    LevelController& ctrl = ctrlObj.addComponent<LevelController>();
    ctrl.Parrent = view.content.get();
    ctrl.pageScrollView = &view;
    ctrl.LevelPage = levelPage();
    ctrl.LevelButton = levelButton();
    Label& coinText =
        Badges::badge(canvas, "CoinText", {.icon = "Sprites/coin", .offset = kCoinBadgeAt, .ring = Palette::Gold});
    ctrlObj.addComponent<CoinController>().CoinText = &coinText;
    ctrlObj.addComponent<ScoreController>().ScoreText =
        &Badges::badge(canvas, "ScoreText", {.icon = "Sprites/trophy", .offset = {925, 100}, .ring = Palette::Orange});

    ctrl.feedback = &feedback(canvas, ctrlObj, coinText);
    Buttons::symbolButton(canvas, "HomeButton", Icons::Home,
                         {.anchor = {0, 0}, .size = {150, 150}, .offset = {100, 100}}, Palette::Blue)
        .addListener([&ctrl] { ctrl.GoToHome(); });
    ctrlObj.addComponent<BackKey>().OnBack = [&ctrl] { ctrl.GoToHome(); };
}
