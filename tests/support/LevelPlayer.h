// Plays the games that exist through a GameSession the way a child reads the screen: into a
// level from the main menu or the result screen, right answers worked out from the dump, the
// result. Shared by the kill test, the bad-file matrix and the soak.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameSession.h"

/// One game as the player meets it, and what a run without a mistake earns in it.
struct PlayedGame {
    const char* name;
    /// The card on the main menu and how many pages on it is.
    const char* card;
    int page;
    const char* scene;
    /// Right answers that win a run, and what such a run earns.
    int answers;
    int coin;
    int score;
    /// Its catalogue row, as stored in GameLevel.
    int gameTypeId;
    int operationTypeId;
    /// Levels in the catalogue.
    int levels;
};

class LevelPlayer {
public:
    /// Every game whose scene exists.
    static const std::vector<PlayedGame>& games();
    /// The war game's addition, the game the kill test plays.
    static const PlayedGame& warPlus();

    explicit LevelPlayer(GameSession& game) : game_(game) {}

    /// Dumps every few frames until `ok` holds; throws after about ten seconds of game time.
    nlohmann::json waitFor(const std::function<bool(const nlohmann::json&)>& ok, const std::string& what);
    nlohmann::json waitForScene(const std::string& scene);

    /// On the main menu: closes the rating panel if it asks, slides to the game's page and taps
    /// its card.
    void openCard(const PlayedGame& g);
    /// From the main menu: the game's card, its level map and `level` on it, until the first
    /// question is up.
    nlohmann::json enterFromMenu(const PlayedGame& g, int level);
    /// From the result screen of a won run: the next level, until its first question is up.
    nlohmann::json enterNext(const PlayedGame& g, int level);
    /// From the result screen: the level map, then home, until the main menu is up.
    nlohmann::json home();

    /// `now` once the right answer's button takes taps (the moment after an answer is over), or
    /// the first screen after it where it does.
    nlohmann::json waitForTaps(const PlayedGame& g, const nlohmann::json& now);
    /// Taps the right answer to what `now` shows, and returns at once.
    void tapRight(const PlayedGame& g, const nlohmann::json& now);
    /// Taps a wrong answer to what `now` shows, waits a moment and returns the screen.
    nlohmann::json answerWrong(const PlayedGame& g, const nlohmann::json& now);
    /// The right answer, waiting until it is counted; `answered` is the count after it.
    nlohmann::json answerRight(const PlayedGame& g, const nlohmann::json& now, int answered);
    /// Right answers from `now` to the end of the run; the result screen once it settled.
    nlohmann::json win(const PlayedGame& g, nlohmann::json now);

    /// The level the main menu's card of `g` offers next, within the game's levels.
    static int nextLevel(const nlohmann::json& menu, const PlayedGame& g);
    /// Whether `now` shows a question of `g` that can be answered.
    static bool questionUp(const PlayedGame& g, const nlohmann::json& now);
    static std::string textOf(const nlohmann::json& dump, const std::string& name);
    static bool activeIn(const nlohmann::json& dump, const std::string& name);

private:
    nlohmann::json waitForQuestion(const PlayedGame& g, int level);

    GameSession& game_;
};
