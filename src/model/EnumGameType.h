// Kinds of mini-game; the names form the "GameType_" analytics events.
#pragma once
#include <cstdint>

#include "model/EnumNames.h"

// These numbers are not scene indices: BubbleGame is 3 here while its scene is 4. A GameType row
// carries both values, so never cast one to the other.
enum class EnumGameType : std::int32_t {
    None = 0,
    WarGame = 1,
    EnglishNumberGame = 2,
    BubbleGame = 3,
    CollectGame = 4,
    YesNoGame = 5,
    MatchCountGame = 6,
    PuzzleGame = 7,
    BigOrSmallGame = 8,
};

// The count includes None. Raise it with each added row: too low does not compile, and too high
// leaves entries with a null name that parse would compare against.
inline constexpr EnumNames<EnumGameType, 9> EnumGameTypeNames{{{
    {EnumGameType::None, "None"},
    {EnumGameType::WarGame, "WarGame"},
    {EnumGameType::EnglishNumberGame, "EnglishNumberGame"},
    {EnumGameType::BubbleGame, "BubbleGame"},
    {EnumGameType::CollectGame, "CollectGame"},
    {EnumGameType::YesNoGame, "YesNoGame"},
    {EnumGameType::MatchCountGame, "MatchCountGame"},
    {EnumGameType::PuzzleGame, "PuzzleGame"},
    {EnumGameType::BigOrSmallGame, "BigOrSmallGame"},
}}};

inline constexpr const EnumNames<EnumGameType, 9>& enumNames(EnumGameType) { return EnumGameTypeNames; }

/// The name above; a game kind added after these goes by the name its game declared
/// (GameCatalog), else by its number.
std::string toString(EnumGameType value);
