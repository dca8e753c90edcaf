// Buying a level with gold. The gold it costs and the purchase are stored in one transaction,
// so a level is either paid and open until it is played, or neither.
#pragma once
#include <optional>
#include <vector>

#include "model/GameType.h"

class LevelPurchase {
public:
    /// Takes `price` gold from the user row and stores `level` of `type` as bought, in one
    /// transaction. Returns the gold left, or nothing (with nothing written) when the stored gold
    /// is less than `price`. Throws, with nothing written, when the file cannot take it.
    static std::optional<int> Buy(const GameType& type, int level, int price);
    /// The levels of `type`'s game kind and operation bought so far, ascending, each once.
    static std::vector<int> Bought(const GameType& type);
};
