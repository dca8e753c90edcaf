// A level bought with gold and not yet played to a stored result (table BoughtLevel): it stays
// open on the level map without a price.
#pragma once
#include <cstdint>

#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"

class BoughtLevel {
public:
    std::int32_t Id = 0;
    EnumOperationType OperationTypeId = EnumOperationType::None;
    EnumGameType GameTypeId = EnumGameType::None;
    /// Level number, 1 to the game type's LevelMaxCount.
    std::int32_t Level = 0;

    bool operator==(const BoughtLevel&) const = default;
};
