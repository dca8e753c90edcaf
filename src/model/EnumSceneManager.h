// The scenes: each value is the scene's index in the engine's scene list and its name the
// scene's name.
#pragma once
#include <cstdint>

#include "model/EnumNames.h"

// Adding, removing or reordering a value must go together with the engine's scene list, since the
// number is an index into it. The game scenes 2 to 9 stand one above their EnumGameType values.
enum class EnumSceneManager : std::int32_t {
    MainMenu = 0,
    Level = 1,
    WarGame = 2,
    EnglishNumbers = 3,
    Bubble = 4,
    Collect = 5,
    YesNo = 6,
    MatchCountGame = 7,
    PuzzleGame = 8,
    BigOrSmallGame = 9,
    Loading = 10,
};

// Some names differ from those of the game kinds, such as "Bubble" against "BubbleGame", so text
// from one table does not always parse in the other.
inline constexpr EnumNames<EnumSceneManager, 11> EnumSceneManagerNames{{{
    {EnumSceneManager::MainMenu, "MainMenu"},
    {EnumSceneManager::Level, "Level"},
    {EnumSceneManager::WarGame, "WarGame"},
    {EnumSceneManager::EnglishNumbers, "EnglishNumbers"},
    {EnumSceneManager::Bubble, "Bubble"},
    {EnumSceneManager::Collect, "Collect"},
    {EnumSceneManager::YesNo, "YesNo"},
    {EnumSceneManager::MatchCountGame, "MatchCountGame"},
    {EnumSceneManager::PuzzleGame, "PuzzleGame"},
    {EnumSceneManager::BigOrSmallGame, "BigOrSmallGame"},
    {EnumSceneManager::Loading, "Loading"},
}}};

inline constexpr const EnumNames<EnumSceneManager, 11>& enumNames(EnumSceneManager) { return EnumSceneManagerNames; }

/// The name above; the scene of a game added after these goes by the name its game declared
/// (GameCatalog), else by its number.
std::string toString(EnumSceneManager value);
