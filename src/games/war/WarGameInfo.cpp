#include "games/war/WarGameInfo.h"

#include "games/war/WarGameLayout.h"
#include "engine/i18n/Translator.h"

GameInfo WarGameInfo::info() {
    // Its rows come in another operation order than the road game's; the cards follow the operations.
    return {.id = EnumGameType::WarGame,
            .scene = EnumSceneManager::WarGame,
            .rows =
                {
                    {.name = "Çıkarma", .operation = EnumOperationType::Minus, .levels = 100},
                    {.name = "Çaarpma", .operation = EnumOperationType::Multiply, .levels = 100},
                    {.name = "Bölme", .operation = EnumOperationType::DividedBy, .levels = 100},
                    {.name = "Toplama", .operation = EnumOperationType::Plus, .levels = 100},
                    {.name = "Karışık İşlemler", .operation = EnumOperationType::Mixed, .levels = 100},
                },
            .page = {.title = eng::trLater("Uzay Savaşı"),
                     .picture = "Sprites/card_war",
                     .tint = eng::Color::hex(0xDCEBFF),
                     .accent = eng::Color::hex(0x3A6FD8)},
            .build = WarGameLayout::build};
}
