// The best result of one level of one game kind and operation (table GameLevel).
#pragma once
#include <cstdint>
#include <string>

#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"

class GameLevel {
public:
    std::int32_t Id = 0;
    EnumOperationType OperationTypeId = EnumOperationType::None;
    EnumGameType GameTypeId = EnumGameType::None;
    /// Best stars reached, 1 to 3 once stored.
    std::int32_t StarCount = 0;
    /// Level number, 1 to the game type's LevelMaxCount.
    std::int32_t Level = 0;
    std::int32_t BestScore = 0;

    /// Log form: operation as its number, game kind as its name ("GameTypeId=WarGame").
    std::string ToString() const;

    bool operator==(const GameLevel&) const = default;
};
