// Start and goal number of one bubble-game level run.
#pragma once
#include <cstdint>

class BubbleGameModel {
public:
    /// The goal number the player must reach.
    std::int32_t Destination = 0;
    /// The number the player starts from.
    std::int32_t Source = 0;

    bool operator==(const BubbleGameModel&) const = default;
};
