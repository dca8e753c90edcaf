// Text form of the Character record.
#include "model/Character.h"

std::string Character::ToString() const {
    return "[UserInfo: Id=" + std::to_string(Id) + ", GUID=" + std::to_string(GUID) + "]";
}
