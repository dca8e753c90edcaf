#include "mainmenu/RankPanelLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "kit/SceneKit.h"
#include "mainmenu/RankMenuController.h"

using namespace eng;

RankMenuController& RankPanelLayout::build(GameObject& canvas) {
    GameObject& card = SceneKit::modal(canvas, "RankPanel", 960, 860);
    GameObject& panel = *card.parent();
    UiFactory::picture(card, "RankHeart", "Sprites/heart", 0.5f, 0, 170, 170, 0, 130).raycastTarget = false;
    Label& title = UiFactory::label(card, "RankTitle", "Oyunu sevdin mi?", 88, SceneKit::Orange, 0.5f, 0, 860, 130, 0, 300);
    title.shadowOffset = 5;
    title.bestFit = true;
    Label& hint = UiFactory::label(card, "RankHint", "Bir yıldıza dokun!", 56, SceneKit::Ink, 0.5f, 0, 860, 90, 0, 400);
    hint.bestFit = true;

    GameObject& holder = UiFactory::rect(canvas, "RankMenuController", 0, 0, 0, 0);
    RankMenuController& ctrl = holder.addComponent<RankMenuController>();
    ctrl.RankPanel = &panel;
    for (int i = 1; i <= 5; ++i) {
        GameObject& star = UiFactory::rect(card, std::to_string(i), 0.5f, 0, 160, 160, (i - 3) * 172.0f, 580);
        star.addComponent<Image>().sprite = "Sprites/star";
        star.addComponent<Button>().addListener([&ctrl, &star] { ctrl.SetStarcount(star); });
        SceneKit::addClick(star);
    }
    Button& close = SceneKit::button(card, "RankClose", "Kapat", 0.5f, 1, 360, 130, SceneKit::Blue, 0, -95, 60);
    close.addListener([&ctrl, &close] { ctrl.SetStarcount(close.gameObject()); });
    return ctrl;
}
