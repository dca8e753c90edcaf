#include "games/bigorsmall/BigOrSmallGameInfo.h"

#include "games/bigorsmall/BigOrSmallLayout.h"
#include "engine/i18n/Translator.h"

GameInfo BigOrSmallGameInfo::info() {
    return {.id = EnumGameType::BigOrSmallGame,
            .scene = EnumSceneManager::BigOrSmallGame,
            .rows =
                {
                    {.name = "Kaldiraç", .operation = EnumOperationType::None, .levels = 50},
                },
            .page = {.title = eng::trLater("Büyük mü Küçük mü?"),
                     .picture = "Sprites/card_balance",
                     .tint = eng::Color::hex(0xE6F0F5),
                     .accent = eng::Color::hex(0x3D7F9E)},
            .build = BigOrSmallLayout::build};
}
