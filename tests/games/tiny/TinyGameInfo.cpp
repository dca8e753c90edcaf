#include "games/tiny/TinyGameInfo.h"

#include "games/tiny/TinyGameLayout.h"

GameInfo TinyGameInfo::info() {
    return {.id = kId,
            .scene = kScene,
            .name = "TinyGame",
            .rows = {{.name = "Deneme", .operation = EnumOperationType::None, .levels = kLevels}},
            .page = {.title = "Deneme Oyunu",
                     .picture = "Sprites/gift",
                     .tint = eng::Color::hex(0xFFF4C2),
                     .accent = eng::Color::hex(0xC98A00)},
            .build = TinyGameLayout::build};
}
