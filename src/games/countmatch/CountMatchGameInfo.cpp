#include "games/countmatch/CountMatchGameInfo.h"

#include "games/countmatch/CountMatchLayout.h"
#include "engine/i18n/Translator.h"

GameInfo CountMatchGameInfo::info() {
    return {.id = EnumGameType::MatchCountGame,
            .scene = EnumSceneManager::MatchCountGame,
            .rows =
                {
                    {.name = " Obje sayısını bulma", .operation = EnumOperationType::None, .levels = 50},
                },
            .page = {.title = eng::trLater("Kaç Tane?"),
                     .picture = "Sprites/card_count",
                     .tint = eng::Color::hex(0xFFE6EC),
                     .accent = eng::Color::hex(0xD9456B)},
            .build = CountMatchLayout::build};
}
