#include "games/collect/CollectGameInfo.h"

#include "games/collect/CollectGameLayout.h"
#include "engine/i18n/Translator.h"

GameInfo CollectGameInfo::info() {
    return {.id = EnumGameType::CollectGame,
            .scene = EnumSceneManager::Collect,
            .rows =
                {
                    {.name = "Eşya Toplama Oyunu", .operation = EnumOperationType::None, .levels = 100},
                },
            .page = {.title = eng::trLater("Sepete Topla"),
                     .picture = "Sprites/card_collect",
                     .tint = eng::Color::hex(0xFFF0D6),
                     .accent = eng::Color::hex(0xE88A1A)},
            .build = CollectGameLayout::build};
}
