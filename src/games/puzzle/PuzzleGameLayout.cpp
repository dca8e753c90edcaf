// The puzzle game's scene: a cream board whose grid fits any number of slots, a tray of pieces
// below it, and the game wired to both.
#include "games/puzzle/PuzzleGameLayout.h"

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "flow/InGameUi.h"
#include "games/puzzle/Draggable.h"
#include "games/puzzle/PuzzleGameController.h"
#include "games/puzzle/PuzzleSlot.h"
#include "kit/AnswerFeedback.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/SceneSetup.h"

using namespace eng;

namespace {
// Builds the puzzle scene entirely in code. build lays out the canvas, then creates the controller
// and hands it the progress image, the two empty grid parents, the slot and piece templates and
// the picture list. The controller fills the grids from those templates, and each template's
// function links the parts of a card to the PuzzleSlot or Draggable on its root. The parts of a
// card are placed by fractions, because the grids shrink their cells as the number of pictures
// grows.
constexpr Color kMeadowTop = Color::hex(0xE2F7DF);
constexpr Color kMeadowBottom = Color::hex(0xB8E8B4);
constexpr Color kLeaf = Color::hex(0x3FA34D);
constexpr Color kBoard = Color::hex(0xFFF7DE);
constexpr Color kTray = Color::hex(0x9ED99A);
constexpr Color kCard = Color::hex(0xFFFFFF);
/// A hit area that draws nothing.
constexpr Color kClear{255, 255, 255, 0};

// Canvas pixels, y down: the board from 300 to 1200, the tray from 1300 to 1880.
constexpr float kBoardTop = 300, kBoardHeight = 900;
constexpr float kTrayTop = 1300, kTrayHeight = 580;
// The largest cells; both grids shrink them to fit 13 pictures (slots about 190, pieces 170).
constexpr Vec2 kSlotCell{300, 300};
constexpr Vec2 kPieceCell{210, 210};

/// A child rect spanning the fractions `from` to `to` of its parent (keeps its place at any cell size).
RectTransform& span(GameObject& parent, const std::string& name, Vec2 from, Vec2 to) {
    GameObject& o = parent.engine().createObject(name, &parent);
    RectTransform& rt = o.addComponent<RectTransform>();
    rt.anchorMin = from;
    rt.anchorMax = to;
    // With the anchors apart, sizeDelta is added to the stretched size, so zero makes the rect
    // exactly the given fractions.
    rt.sizeDelta = {0, 0};
    return rt;
}

/// A grid of square cells that sizes them to fit its children, rows centred.
LayoutGroup& fittedGrid(GameObject& o, Vec2 cell, int columns, float spacing) {
    LayoutGroup& grid = o.addComponent<LayoutGroup>();
    grid.direction = LayoutGroup::Direction::Grid;
    grid.cellSize = cell;
    grid.columns = columns;
    grid.spacing = grid.rowSpacing = spacing;
    // This makes cellSize an upper limit; the real size follows from the number of children and
    // the room in the rect.
    grid.fitCells = true;
    grid.centerLastRow = true;
    return grid;
}

GameObject& board(GameObject& canvas) {
    // The offset gives the card's centre, measured down from the top of the canvas: 300 + 900 / 2
    // = 750.
    Image& card = UiFactory::box(
        canvas, "Board",
        {.anchor = {0.5f, 0}, .size = {1020, kBoardHeight}, .offset = {0, kBoardTop + kBoardHeight / 2}},
        {.color = kBoard, .radius = 60, .outline = 10, .outlineColor = kLeaf, .shadow = 14, .raycastTarget = false});
    GameObject& slots = UiFactory::fill(card.gameObject(), "QuestionObjectParent", 34);
    // The inset leaves 952 by 832 pixels. 13 slots in 4 columns make 4 rows, so a cell may be (952
    // - 3 * 24) / 4 = 220 wide and (832 - 3 * 24) / 4 = 190 high, and the square takes the
    // smaller.
    fittedGrid(slots, kSlotCell, 4, 24);
    return slots;
}

GameObject& tray(GameObject& canvas) {
    const Placement at{.anchor = {0.5f, 0}, .size = {1040, kTrayHeight}, .offset = {0, kTrayTop + kTrayHeight / 2}};
    UiFactory::box(canvas, "Tray", at,
                   {.color = kTray,
                    .bottom = Color::hex(0x7FCB7A),
                    .radius = 60,
                    .outline = 8,
                    .outlineColor = Palette::White,
                    .shadow = 12,
                    .raycastTarget = false});
    // A child of the canvas itself: a piece picked up moves to the canvas, above everything.
    GameObject& pieces = UiFactory::rect(canvas, "AnwersObjectParent",
                                         {.anchor = at.anchor, .size = {1000, kTrayHeight - 40}, .offset = at.offset});
    fittedGrid(pieces, kPieceCell, 5, 16);
    return pieces;
}
} // namespace

const std::vector<PuzzlePicture>& PuzzleGameLayout::pictures() {
    static const std::vector<PuzzlePicture> list{
        {"Sprites/banana", eng::trLater("Muz")},
        {"Sprites/fish", eng::trLater("Balık")},
        {"Sprites/butterfly", eng::trLater("Kelebek")},
        {"Sprites/rocket", eng::trLater("Roket")},
        {"Sprites/car", eng::trLater("Araba")},
        {"Sprites/kite", eng::trLater("Uçurtma")},
        {"Sprites/duck", eng::trLater("Ördek")},
        {"Sprites/tree", eng::trLater("Ağaç")},
        {"Sprites/umbrella", eng::trLater("Şemsiye")},
        {"Sprites/guitar", eng::trLater("Gitar")},
        {"Sprites/snail", eng::trLater("Salyangoz")},
        {"Sprites/elephant", eng::trLater("Fil")},
        {"Sprites/airplane", eng::trLater("Uçak")},
        {"Sprites/sailboat", eng::trLater("Yelkenli")},
        {"Sprites/giraffe", eng::trLater("Zürafa")},
    };
    return list;
}

Template PuzzleGameLayout::slot() {
    return Template{
        "QuestionObject", [](GameObject& root) {
            root.addComponent<RectTransform>().sizeDelta = kSlotCell;
            root.addComponent<Image>().color = kClear;
            PuzzleSlot& slot = root.addComponent<PuzzleSlot>();
            GameObject& card = UiFactory::fill(root, "Card");
            card.addComponent<Image>().setStyle({.color = kCard,
                                                 .radius = 40,
                                                 .outline = 6,
                                                 .outlineColor = Color::hex(0xD9EFD6),
                                                 .shadow = 8,
                                                 .raycastTarget = false});
            slot.Card = &card;
            slot.Feedback = &card.addComponent<AnswerFeedback>();
            // The game plays the placing and refusing sounds itself.
            slot.Feedback->Silent = true;
            Image& picture = span(card, "Picture", {0.12f, 0.07f}, {0.88f, 0.76f}).gameObject().addComponent<Image>();
            picture.raycastTarget = false;
            slot.Picture = &picture;
            Label& word = span(card, "Word", {0.04f, 0.75f}, {0.96f, 0.97f}).gameObject().addComponent<Label>();
            word.setStyle({.size = 50, .color = Palette::Ink, .bestFit = true, .minSize = 26});
            word.gameObject().setActive(false);
            slot.Word = &word;
        }};
}

Template PuzzleGameLayout::piece() {
    return Template{
        "AnwersObject", [](GameObject& root) {
            root.addComponent<RectTransform>().sizeDelta = kPieceCell;
            root.addComponent<Image>().color = kClear;
            root.addComponent<LayoutElement>();
            root.addComponent<CanvasGroup>();
            Draggable& drag = root.addComponent<Draggable>();
            GameObject& card = UiFactory::fill(root, "Card");
            card.addComponent<Image>().setStyle({.color = kCard,
                                                 .radius = 36,
                                                 .outline = 5,
                                                 .outlineColor = Color::hex(0x6CC46F),
                                                 .shadow = 8,
                                                 .raycastTarget = false});
            drag.Card = &card;
            Image& picture = span(card, "Picture", {0.1f, 0.1f}, {0.9f, 0.9f}).gameObject().addComponent<Image>();
            picture.raycastTarget = false;
            drag.Picture = &picture;
        }};
}

void PuzzleGameLayout::build(Scene& scene) {
    SceneSetup::camera(scene, kMeadowTop);
    SceneSetup::settings(scene);
    GameObject& canvas = UiFactory::canvas(scene, "GameCanvas", {.sortingOrder = InGameUi::kCanvasOrder - 5});
    Panels::background(canvas, kMeadowTop, kMeadowBottom);
    Image& status = Panels::progressBar(canvas, 235);
    GameObject& slots = board(canvas);
    UiFactory::label(canvas, "Hint", eng::tr("Resimleri gölgelerine taşı!"),
                     {.anchor = {0.5f, 0}, .size = {1000, 90}, .offset = {0, 1250}},
                     {.size = 52, .color = Palette::Ink, .bestFit = true});
    GameObject& pieces = tray(canvas);

    InGameHud hud = InGameUi::build(scene);
    GameObject& ctrl = scene.createObject("PuzzleGameController");
    PuzzleGameController& game = ctrl.addComponent<PuzzleGameController>();
    hud.addCounters(ctrl);
    ctrl.addComponent<AudioSource>().playOnAwake = false;
    AudioSystem& audio = scene.engine().audio();
    game.TrueSounds = audio.load("Sounds/right");
    game.FalseSounds = audio.load("Sounds/wrong");
    game.LevelStatus = &status;
    game.QuestionObjectParent = &slots;
    game.AnwersObjectParent = &pieces;
    game.QuestionObject = slot();
    game.AnwersObject = piece();
    game.QuestionSourceList = pictures();
    game.GameOverobj = hud.gameOverObj;
}
