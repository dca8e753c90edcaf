#include "games/puzzle/PuzzleGameInfo.h"

#include "games/puzzle/PuzzleGameLayout.h"
#include "engine/i18n/Translator.h"

GameInfo PuzzleGameInfo::info() {
    return {.id = EnumGameType::PuzzleGame,
            .scene = EnumSceneManager::PuzzleGame,
            .rows =
                {
                    {.name = "Bulmaca", .operation = EnumOperationType::None, .levels = 50},
                },
            .page = {.title = eng::trLater("Yapboz"),
                     .picture = "Sprites/card_puzzle",
                     .tint = eng::Color::hex(0xE2F7DF),
                     .accent = eng::Color::hex(0x3FA34D)},
            .build = PuzzleGameLayout::build};
}
