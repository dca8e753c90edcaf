// The Character record: a table the game creates and never fills.
#pragma once
#include <cstdint>
#include <string>

class Character {
public:
    std::int32_t Id = 0;
    std::int32_t GUID = 0;

    /// Log form: "[UserInfo: Id=0, GUID=0]".
    std::string ToString() const;

    bool operator==(const Character&) const = default;
};
