// Plays a run of any of the eight games to its end through a GameSession, as a child would.
// Shared by the soak and the record's flow test.
#pragma once
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameSession.h"
#include "support/LevelPlayer.h"
#include "support/RunGame.h"

/// How a run of each game is played to its end: the solved games are won; the balance game is
/// answered by reading its lever; puzzles are laid piece by piece; the road is left to the car,
/// which crashes at its first gate, its statements answered "true"; the collect game is touched at random until its run is over;
/// bubbles are left after two seconds through the pause menu, as a child gives up.
class SoakPlayer {
public:
    SoakPlayer(GameSession& game, unsigned seed) : game_(game), player_(game), rng_(seed) {}

    static std::vector<PlayedGame> games() {
        std::vector<PlayedGame> all = LevelPlayer::games();
        all.push_back({"road game", "Card_YesNo_Plus", 1, "YesNo", 5, 0, 500, 5, 1, 100});
        all.push_back({"bubble game", "Card_Bubble_None", 2, "Bubble", 1, 0, 0, 3, 0, 100});
        all.push_back({"collect game", "Card_Collect_None", 4, "Collect", 6, 30, 60, 4, 0, 100});
        all.push_back({"puzzle game", "Card_PuzzleGame_None", 6, "PuzzleGame", 3, 15, 300, 7, 0, 50});
        all.push_back({"balance game", "Card_BigOrSmallGame_None", 7, "BigOrSmallGame", 5, 25, 500, 8, 0, 50});
        return all;
    }

    /// From the main menu into the level its card offers.
    void enter(const PlayedGame& g) {
        nlohmann::json menu = player_.waitForScene("MainMenu");
        level_ = LevelPlayer::nextLevel(menu, g);
        if (solved(g)) {
            now_ = player_.enterFromMenu(g, level_);
            return;
        }
        player_.openCard(g);
        const std::string button = "Level" + std::to_string(level_);
        player_.waitFor([&](const nlohmann::json& d) { return d.value("activeScene", "") == "Level" && LevelPlayer::activeIn(d, button); },
                        "the level map");
        game_.run("wait 0.8\ntap " + button);
        now_ = waitForRun(g);
    }

    /// Plays the run on the screen to its end, then starts the next one of the same game.
    void playAndGoOn(const PlayedGame& g, bool last) {
        const bool left = play(g);
        if (last) {
            if (left) game_.run("key back");
            game_.run("tap HomeButton");
            player_.waitFor([](const nlohmann::json& d) { return d.value("activeScene", "") == "MainMenu" && !findInDump(d, "LoadingCanvas"); },
                            "the main menu");
            return;
        }
        if (!left) {
            const nlohmann::json result = game_.dump();
            if (LevelPlayer::activeIn(result, "AllDoneBadge")) {
                // The last level offers no next one: through the menu, whose card then starts over.
                player_.home();
                enter(g);
                return;
            }
            const bool next = LevelPlayer::activeIn(result, "NewGameButton");
            game_.run(next ? "tap NewGameButton" : "tap AgainButton");
            if (next) level_ = std::min(level_ + 1, g.levels);
        }
        now_ = solved(g) ? waitForQuestion(g) : waitForRun(g);
    }

private:
    static bool solved(const PlayedGame& g) {
        const std::string s = g.scene;
        return s == "WarGame" || s == "MatchCountGame" || s == "EnglishNumbers";
    }

    nlohmann::json waitForQuestion(const PlayedGame& g) {
        const std::string shown = std::to_string(level_);
        return player_.waitFor(
            [&](const nlohmann::json& d) { return LevelPlayer::questionUp(g, d) && LevelPlayer::textOf(d, "LevelText") == shown; },
            std::string("level ") + shown + " of the " + g.name);
    }

    nlohmann::json waitForRun(const PlayedGame& g) {
        const std::string shown = std::to_string(level_);
        player_.waitFor(
            [&](const nlohmann::json& d) {
                return d.value("activeScene", "") == g.scene && !findInDump(d, "LoadingCanvas") &&
                       !LevelPlayer::activeIn(d, "GameCompletePanel") && LevelPlayer::textOf(d, "LevelText") == shown;
            },
            std::string("level ") + shown + " of the " + g.name);
        game_.run("wait 0.5");
        return game_.dump();
    }

    bool over() { return LevelPlayer::activeIn(game_.dump(), "GameCompletePanel"); }

    /// Plays to the result screen; true when the run was left through the pause menu instead.
    bool play(const PlayedGame& g) {
        const std::string s = g.scene;
        if (solved(g)) {
            player_.win(g, now_);
            return false;
        }
        if (s == "Bubble") {
            game_.run("wait 2\nkey back\nwait 0.3\ntap RestartButton");
            return true;
        }
        for (int step = 0; step < 1200 && !over(); ++step) {
            if (s == "PuzzleGame") {
                const nlohmann::json d = game_.dump();
                const nlohmann::json* board = findInDump(d, "QuestionObjectParent");
                const int pieces = board ? static_cast<int>((*board)["children"].size()) : 0;
                for (int i = 0; i < pieces; ++i)
                    game_.run("drag AnwersObjectParent/" + std::to_string(i) + " QuestionObjectParent/" + std::to_string(i) +
                              "\nwait 0.3");
                game_.run("frames 30");
            } else if (s == "BigOrSmallGame") {
                game_.run("tap Options" + std::to_string(std::uniform_int_distribution<int>(0, 1)(rng_)) + "\nwait 1");
            } else if (s == "Collect") {
                const std::vector<std::string> items = flying(game_.dump());
                if (!items.empty())
                    game_.run("tap " + items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_)]);
                game_.run("frames 10");
            } else {
                // The statements the car meets before it crashes are answered "true".
                const nlohmann::json d = game_.dump();
                const nlohmann::json* panel = findInDump(d, "AnswerPanel");
                game_.run(panel && panel->value("state", "") == "Open" ? "tap TrueButton\nframes 30" : "frames 30");
            }
        }
        if (!over()) throw std::runtime_error(std::string("the ") + g.name + " run did not end");
        game_.run("wait 2.5");
        return false;
    }

    static std::vector<std::string> flying(const nlohmann::json& d) {
        std::vector<std::string> out;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
            const std::string name = o.value("name", "");
            if (o.value("active", false) && name.rfind("Item_", 0) == 0) out.push_back(name);
            for (const nlohmann::json& c : o["children"]) walk(c);
        };
        for (const nlohmann::json& s : d["scenes"])
            for (const nlohmann::json& o : s["objects"]) walk(o);
        return out;
    }

    GameSession& game_;
    LevelPlayer player_;
    std::mt19937 rng_;
    nlohmann::json now_;
    int level_ = 1;
};
