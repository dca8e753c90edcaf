// The notice pill and its text, over the bottom of the game pages.
#include "mainmenu/ProgressNoticeLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "kit/Palette.h"
#include "mainmenu/ProgressNotice.h"

using namespace eng;

void ProgressNoticeLayout::build(GameObject& canvas) {
    GameObject& holder = UiFactory::fill(canvas, "ProgressNoticeHolder");
    ProgressNotice& controller = holder.addComponent<ProgressNotice>();
    Image& pill = UiFactory::box(holder, "ProgressNotice", {.anchor = {0.5f, 0}, .size = {1000, 110}, .offset = {0, 1838}},
                                 {.color = Palette::Cream,
                                  .radius = 60,
                                  .outline = 6,
                                  .outlineColor = Palette::Orange,
                                  .shadow = 8,
                                  .raycastTarget = false});
    UiFactory::label(pill.gameObject(), "ProgressNoticeText", eng::tr(ProgressNotice::kText), {.size = {940, 96}},
                     {.size = 50, .color = Palette::Ink, .bestFit = true});
    pill.gameObject().setActive(false);
    controller.Notice = &pill.gameObject();
}
