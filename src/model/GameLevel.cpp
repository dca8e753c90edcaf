// Text form of the level record.
#include "model/GameLevel.h"

std::string GameLevel::ToString() const {
    // A game kind missing from its name table still prints, as toString falls back to the number:
    // 42 gives "GameTypeId=42".
    return "[UserInfo: Id=" + std::to_string(Id) +
           ", OperationTypeId=" + std::to_string(static_cast<std::int32_t>(OperationTypeId)) +
           ",StarCount=" + std::to_string(StarCount) + ",Level=" + std::to_string(Level) +
           ",BestScore=" + std::to_string(BestScore) + ",GameTypeId=" + toString(GameTypeId) + "]";
}
