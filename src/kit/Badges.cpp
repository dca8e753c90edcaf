#include "kit/Badges.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"

using namespace eng;

Label& Badges::badge(GameObject& parent, const std::string& labelName, const BadgeDef& def) {
    Image& box =
        UiFactory::box(parent, labelName + "Badge", {.anchor = def.anchor, .size = kBadgeSize, .offset = def.offset},
                       {.color = Color{255, 255, 255, 240},
                        .radius = 62,
                        .outline = 6,
                        .outlineColor = def.ring,
                        .shadow = 6,
                        .raycastTarget = false});
    UiFactory::picture(box.gameObject(), labelName + "Icon", def.icon,
                       {.anchor = {0, 0.5f}, .size = {96, 96}, .offset = {62, 0}}, {.raycastTarget = false});
    return UiFactory::label(box.gameObject(), labelName, "0", {.size = {150, 100}, .offset = {48, 0}},
                            {.size = 64, .color = Palette::Ink, .bestFit = true});
}
