// The rate-the-app panel of the main menu.
#include "mainmenu/RankPanelLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "kit/BackKey.h"
#include "kit/Buttons.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "mainmenu/RankMenuController.h"

using namespace eng;

RankMenuController& RankPanelLayout::build(GameObject& canvas, BackKey& back, ParentGate& gate) {
    GameObject& card = Panels::modal(canvas, "RankPanel", {.size = {960, 860}});
    GameObject& panel = *card.parent();
    UiFactory::picture(card, "RankHeart", "Sprites/heart",
                       {.anchor = {0.5f, 0}, .size = {170, 170}, .offset = {0, 130}}, {.raycastTarget = false});
    UiFactory::label(card, "RankTitle", eng::tr("Oyunu sevdin mi?"),
                     {.anchor = {0.5f, 0}, .size = {860, 130}, .offset = {0, 300}},
                     {.size = 88, .color = Palette::Orange, .bestFit = true, .shadow = 5});
    UiFactory::label(card, "RankHint", eng::tr("Bir yıldıza dokun!"),
                     {.anchor = {0.5f, 0}, .size = {860, 90}, .offset = {0, 400}},
                     {.size = 56, .color = Palette::Ink, .bestFit = true});

    GameObject& holder = UiFactory::rect(canvas, "RankMenuController", {.anchor = {0, 0}, .size = {0, 0}});
    RankMenuController& ctrl = holder.addComponent<RankMenuController>();
    ctrl.RankPanel = &panel;
    ctrl.parentGate = &gate;
    for (int i = 1; i <= 5; ++i) {
        GameObject& star = UiFactory::rect(
            card, std::to_string(i), {.anchor = {0.5f, 0}, .size = {160, 160}, .offset = {(i - 3) * 172.0f, 580}});
        star.addComponent<Image>().sprite = "Sprites/star";
        star.addComponent<Button>().addListener([&ctrl, &star] { ctrl.SetStarcount(star); });
        Buttons::addClick(star);
    }
    Button& close =
        Buttons::button(card, "RankClose", eng::tr("Kapat"), {.anchor = {0.5f, 1}, .size = {380, 150}, .offset = {0, -100}},
                         {.color = Palette::Blue, .fontSize = 60});
    close.addListener([&ctrl, &close] { ctrl.SetStarcount(close.gameObject()); });
    back.addPanel(panel, [&ctrl, &close] { ctrl.SetStarcount(close.gameObject()); });
    return ctrl;
}
