// The player's record: gold, total score and the saved volumes (table UserInfo, one row).
#pragma once
#include <cstdint>
#include <string>

class UserInfo {
public:
    std::int32_t Id = 0;
    std::int32_t Gold = 0;
    std::int32_t TotalScore = 0;
    std::string UserName;
    float SoundVolume = 0.0f;
    float MusicVolume = 0.0f;
    std::int32_t AppRank = 0;

    /// Log form: "[UserInfo: Id=1, Gold=100,UserName=,BestScore=0,...]"; BestScore shows TotalScore.
    std::string ToString() const;

    bool operator==(const UserInfo&) const = default;
};
