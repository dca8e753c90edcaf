#include "levelmap/LevelLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "kit/CoinController.h"
#include "kit/MenuCatalog.h"
#include "kit/MenuWidgets.h"
#include "kit/SceneKit.h"
#include "kit/ScoreController.h"
#include "levelmap/LevelController.h"

using namespace eng;

namespace {
constexpr float kCellW = 430, kCellH = 190;
// The view ends above the banner strip a full main menu may have shown.
constexpr float kViewTop = 460, kViewHeight = 1200;

/// The face's own rounded box; the level map puts the button on it.
Image& faceImage(GameObject& face, const std::string& name, Color top, Color bottom, float grow = 0) {
    GameObject& o = UiFactory::fill(face, name, -grow);
    Image& img = o.addComponent<Image>();
    img.color = top;
    img.gradient = true;
    img.colorBottom = bottom;
    img.cornerRadius = 64;
    img.outlineWidth = 7;
    img.outlineColor = SceneKit::White;
    img.shadowOffset = 10;
    return img;
}

Image& decoration(Image& img) {
    img.raycastTarget = false;
    return img;
}

void lockFace(GameObject& button) {
    GameObject& face = UiFactory::fill(button, "LockFace");
    faceImage(face, "LockImage", Color::hex(0xC9D6E6), Color::hex(0xA9BACF));
    Image& price = decoration(UiFactory::box(face, "Price", 1, 0.5f, 226, 116, SceneKit::White, 58, -130, 0));
    price.outlineWidth = 5;
    price.outlineColor = SceneKit::Gold;
    Label& text = UiFactory::label(price.gameObject(), "PriceText", "0", 64, SceneKit::Ink, 1, 0.5f, 130, 96, -74, 0);
    text.bestFit = true;
    decoration(UiFactory::picture(price.gameObject(), "PriceCoin", "Sprites/coin", 0, 0.5f, 84, 84, 52, 0));
    decoration(UiFactory::picture(face, "LockIcon", "Sprites/lock", 0, 0.5f, 130, 130, 110, 0));
    face.setActive(false);
}

void currentFace(GameObject& button) {
    GameObject& face = UiFactory::fill(button, "CurrentFace");
    faceImage(face, "CurrentImage", Color::hex(0xFFB938), Color::hex(0xFF7A1C), 10).outlineWidth = 10;
    decoration(UiFactory::picture(face, "PlayIcon", "Sprites/play", 1, 0.5f, 130, 130, -110, 0));
    // A slow pulse: the one level to play stands out.
    face.addComponent<Animator>().addState(
        AnimationClip("Pulse", 1.1f, true).scale("", {{0, {1, 1}}, {0.55f, {1.08f, 1.08f}}, {1.1f, {1, 1}}}, Ease::InOut));
    face.setActive(false);
}

void oldFace(GameObject& button) {
    GameObject& face = UiFactory::fill(button, "OldFace");
    faceImage(face, "OldImage", Color::hex(0x7FD97A), Color::hex(0x43B649));
    GameObject& stars = UiFactory::rect(face, "Stars", 1, 0.5f, 230, 160, -128, 0);
    // One star shows only star 2 and two stars show 0 and 1, so star 2 sits in the middle.
    const struct {
        float x, y, size;
    } spots[] = {{-70, 20, 84}, {70, 20, 84}, {0, -20, 100}};
    for (int i = 0; i < 3; ++i) {
        Image& star = decoration(UiFactory::picture(stars, "Star" + std::to_string(i), "Sprites/star", 0.5f, 0.5f,
                                                    spots[i].size, spots[i].size, spots[i].x, spots[i].y));
        star.gameObject().setActive(false);
    }
    face.setActive(false);
}
} // namespace

Template LevelLayout::levelPage() {
    return Template{"LevelPage", [](GameObject& root) {
                        root.addComponent<RectTransform>();
                        LayoutGroup& grid = root.addComponent<LayoutGroup>();
                        grid.direction = LayoutGroup::Direction::Grid;
                        grid.columns = 2;
                        grid.cellSize = {kCellW, kCellH};
                        grid.spacing = 60;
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
                        Label& number = UiFactory::label(root, "LevelNumber", "1", 104, SceneKit::White, 0, 0.5f, 200,
                                                         180, 115, 0);
                        number.shadowOffset = 6;
                        number.shadowColor = Color{0, 0, 0, 90};
                        number.bestFit = true;
                    }};
}

void LevelLayout::build(Scene& scene) {
    SceneKit::camera(scene);
    SceneKit::settings(scene);
    MenuWidgets::menuMusic(scene);

    GameObject& canvas = UiFactory::canvas(scene, "Canvas");
    SceneKit::background(canvas, SceneKit::Sky, SceneKit::Cream);
    UiFactory::picture(canvas, "Cloud", "Sprites/cloud", 0, 0, 200, 150, 110, 300).raycastTarget = false;
    UiFactory::picture(canvas, "Sun", "Sprites/sun", 0, 0, 170, 170, 985, 300).raycastTarget = false;

    // The game being chosen is known before this scene is built.
    std::string title, operation;
    if (const auto& type = GameManager::ThisGameType) {
        const MenuPage* page = MenuCatalog::page(type->SceneId);
        title = page ? page->title : type->Name;
        operation = MenuCatalog::operationTitle(type->OperationTypeId);
    }
    // Without an operation line the title stands alone, a little lower.
    Label& gameTitle = UiFactory::label(canvas, "GameTitle", title, 96, SceneKit::Ink, 0.5f, 0, 660, 130, 0,
                                        operation.empty() ? 330.0f : 290.0f);
    gameTitle.bestFit = true;
    gameTitle.shadowOffset = 4;
    gameTitle.shadowColor = Color{255, 255, 255, 200};
    if (!operation.empty()) {
        Image& pill = UiFactory::box(canvas, "OperationBadge", 0.5f, 0, 520, 96,
                                     MenuCatalog::operationColor(GameManager::ThisGameType->OperationTypeId), 48, 0, 405);
        pill.raycastTarget = false;
        pill.outlineWidth = 5;
        pill.outlineColor = SceneKit::White;
        UiFactory::label(pill.gameObject(), "OperationTitle", operation, 60, SceneKit::White, 0.5f, 0.5f, 480, 86)
            .shadowOffset = 3;
    }

    GameObject& viewObj = UiFactory::rect(canvas, "pageScrollView", 0.5f, 0, 1080, kViewHeight, 0, kViewTop + kViewHeight * 0.5f);
    ScrollSnap& view = viewObj.addComponent<ScrollSnap>();
    view.showDots = true;
    GameObject& content = UiFactory::fill(viewObj, "Parrent");
    view.content.reset(&content);
    MenuWidgets::pageArrows(canvas, view, kViewTop + kViewHeight - 50);

    GameObject& ctrlObj = UiFactory::fill(canvas, "LevelController");
    LevelController& ctrl = ctrlObj.addComponent<LevelController>();
    ctrl.Parrent = &content;
    ctrl.pageScrollView = &view;
    ctrl.LevelPage = levelPage();
    ctrl.LevelButton = levelButton();
    ctrlObj.addComponent<CoinController>().CoinText = &SceneKit::badge(canvas, "CoinText", "Sprites/coin", 0, 0, 640, 100, SceneKit::Gold);
    ctrlObj.addComponent<ScoreController>().ScoreText =
        &SceneKit::badge(canvas, "ScoreText", "Sprites/star", 0, 0, 925, 100, SceneKit::Orange);

    SceneKit::iconButton(canvas, "HomeButton", "Sprites/home", 0, 0, 150, SceneKit::Blue, 100, 100).addListener([&ctrl] {
        ctrl.GoToHome();
    });
}
