#include "games/yesno/YesNoGameInfo.h"

#include "games/yesno/YesNoGameLayout.h"
#include "engine/i18n/Translator.h"

GameInfo YesNoGameInfo::info() {
    return {.id = EnumGameType::YesNoGame,
            .scene = EnumSceneManager::YesNo,
            .rows =
                {
                    {.name = "Toplama", .operation = EnumOperationType::Plus, .levels = 100},
                    {.name = "Çıkarma", .operation = EnumOperationType::Minus, .levels = 100},
                    {.name = "Çaarpma", .operation = EnumOperationType::Multiply, .levels = 100},
                    {.name = "Bölme", .operation = EnumOperationType::DividedBy, .levels = 100},
                    {.name = "Karışık İşlemler", .operation = EnumOperationType::Mixed, .levels = 100},
                },
            .page = {.title = eng::trLater("Doğru mu Yanlış mı?"),
                     .picture = "Sprites/card_yesno",
                     .tint = eng::Color::hex(0xFFE3E0),
                     .accent = eng::Color::hex(0xE0533D)},
            .build = YesNoGameLayout::build};
}
