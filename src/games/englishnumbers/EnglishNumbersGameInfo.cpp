#include "games/englishnumbers/EnglishNumbersGameInfo.h"

#include "games/englishnumbers/EnglishNumbersLayout.h"
#include "engine/i18n/Translator.h"

GameInfo EnglishNumbersGameInfo::info() {
    return {.id = EnumGameType::EnglishNumberGame,
            .scene = EnumSceneManager::EnglishNumbers,
            .rows =
                {
                    {.name = "İngilizce Numaraları Öğrenme", .operation = EnumOperationType::None, .levels = 20},
                },
            .page = {.title = eng::trLater("İngilizce Sayılar"),
                     .picture = "Sprites/card_english",
                     .tint = eng::Color::hex(0xE8E4FF),
                     .accent = eng::Color::hex(0x7A5CE0)},
            .build = EnglishNumbersLayout::build};
}
