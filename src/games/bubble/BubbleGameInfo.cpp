#include "games/bubble/BubbleGameInfo.h"

#include "games/bubble/BubbleGameLayout.h"
#include "engine/i18n/Translator.h"

GameInfo BubbleGameInfo::info() {
    return {.id = EnumGameType::BubbleGame,
            .scene = EnumSceneManager::Bubble,
            .rows =
                {
                    {.name = "Baloncuk oyunu", .operation = EnumOperationType::None, .levels = 100},
                },
            .page = {.title = eng::trLater("Sayı Baloncukları"),
                     .picture = "Sprites/card_bubble",
                     .tint = eng::Color::hex(0xDDF6FF),
                     .accent = eng::Color::hex(0x1E9BE0)},
            .build = BubbleGameLayout::build};
}
