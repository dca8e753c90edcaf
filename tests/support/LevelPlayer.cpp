// Reading the games' screens from their dumps and answering them as a child would.
#include "support/LevelPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

#include "support/QuestionSolver.h"
#include "support/RunGame.h"

using nlohmann::json;

namespace {

// Looks at direct children only. `object` must have a "children" key, and the result points into
// the dump, so the dump must outlive it.
const json* child(const json& object, const std::string& name) {
    for (const auto& c : object["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

bool loading(const json& d) { return findInDump(d, "LoadingCanvas") != nullptr; }

// The war game: the question on the card (a line, or the three boxes of a division) and its options.
struct WarQuestion {
    std::string question;
    std::vector<std::string> options;
};

// Gives nothing while the card is hidden, a division box is missing or an option is still blank,
// so callers can poll it until the question is complete. An empty card text means a division,
// whose three boxes are joined into one question that must contain a '?'.
std::optional<WarQuestion> warQuestion(const json& d) {
    const json* card = findInDump(d, "TextQuestion");
    if (!card || !card->value("active", false)) return std::nullopt;
    WarQuestion q;
    q.question = card->value("text", "");
    if (q.question.empty()) {
        const json* layout = child(*card, "dividedBy");
        if (!layout) return std::nullopt;
        const json *a = child(*layout, "1"), *b = child(*layout, "2"), *c = child(*layout, "3");
        if (!a || !b || !c) return std::nullopt;
        q.question = QuestionSolver::fromDivision(a->value("text", ""), b->value("text", ""), c->value("text", ""));
        if (q.question.find('?') == std::string::npos) return std::nullopt;
    }
    // The order matters: the index that QuestionSolver::solve() returns is used as the button
    // number in option().
    for (int i = 0; i < 4; ++i) q.options.push_back(LevelPlayer::textOf(d, "Options" + std::to_string(i)));
    for (const auto& o : q.options)
        if (o.empty()) return std::nullopt;
    return q;
}

// The count-match game: for each option, whether its number is how many of its picture there are.
std::vector<bool> countJudged(const json& d) {
    // Counts the board's pictures by name, then compares each option's number with the count for
    // its own picture. With three children named "cat", an option showing a cat and "3" is true
    // and one showing "4" is false. An empty result means the board is not fully there.
    const json* board = findInDump(d, "QuestionObjectParent");
    if (!board || board->at("children").empty()) return {};
    std::map<std::string, int> counts;
    for (const json& p : board->at("children")) ++counts[p.value("name", "")];
    std::vector<bool> out;
    for (int k = 0; k < 4; ++k) {
        const json* o = findInDump(d, "Options" + std::to_string(k));
        if (!o || o->at("children").size() < 2) return {};
        const std::string kind = o->at("children")[0].value("name", "");
        const std::string number = o->at("children")[1].value("text", "");
        // counts.count() comes first, so a picture absent from the board is judged false and is
        // not added to the map.
        out.push_back(counts.count(kind) && std::to_string(counts[kind]) == number);
    }
    return out;
}

// The listening game: what its controller is saying.
json voice(const json& d) {
    // Without the controller or its audio the answer is a silent voice, so callers need no
    // separate check.
    const json* o = findInDump(d, "EnglishNumberGameController");
    return o && o->contains("audio") ? (*o)["audio"] : json{{"clip", ""}, {"playing", false}};
}

// Cuts the seven characters of "number_" from each child's name, so "number_12" gives "12". Each
// child of the grid must have a name at least that long.
std::vector<std::string> numberButtons(const json& d) {
    std::vector<std::string> out;
    if (const json* grid = findInDump(d, "ParentObj"))
        for (const auto& b : (*grid)["children"]) out.push_back(b.value("name", "").substr(7));
    return out;
}

// These must equal the scene names in games(), since option() and questionUp() choose the game's
// rules by comparing them.
const std::string kWar = "WarGame", kCount = "MatchCountGame", kEnglish = "EnglishNumbers";

/// The option of `g` to tap for a right (or a wrong) answer, as a tap target.
std::string option(const PlayedGame& g, const json& now, bool right) {
    // A wrong answer is the option after the right one, wrapping round: if 3 is right, 0 is
    // tapped.
    if (g.scene == kWar) {
        const std::optional<WarQuestion> q = warQuestion(now);
        if (!q) throw std::runtime_error("no war-game question shown");
        const int pick = QuestionSolver::solve(q->question, q->options);
        if (pick < 0) throw std::runtime_error("no single right option for " + q->question);
        return "OptionButton" + std::to_string(right ? pick : (pick + 1) % 4);
    }
    if (g.scene == kCount) {
        // The first option whose verdict equals `right` is taken, so one loop serves both right
        // and wrong answers.
        const std::vector<bool> judged = countJudged(now);
        for (int k = 0; k < static_cast<int>(judged.size()); ++k)
            if (judged[k] == right) return "Options" + std::to_string(k);
        throw std::runtime_error("no fitting option on the count-match board");
    }
    // The clip's name is the number being spoken, so it names the right button directly; a wrong
    // one is the first button with another number.
    const std::string heard = voice(now).value("clip", "");
    if (right) return "number_" + heard;
    for (const std::string& n : numberButtons(now))
        if (n != heard) return "number_" + n;
    throw std::runtime_error("no wrong number to tap");
}

} // namespace

const std::vector<PlayedGame>& LevelPlayer::games() {
    // Built once, so references to its entries stay valid for the whole run. The war game must
    // stay first because warPlus() returns the front entry, and each score must divide evenly by
    // its answers, as answerRight() expects equal steps.
    static const std::vector<PlayedGame> list{
        {"war game", "Card_WarGame_Plus", 0, "WarGame", 5, 25, 500, 1, 1, 100},
        {"listening game", "Card_EnglishNumbers_None", 3, "EnglishNumbers", 8, 40, 80, 2, 0, 20},
        {"counting game", "Card_MatchCountGame_None", 5, "MatchCountGame", 5, 25, 500, 6, 0, 50},
    };
    return list;
}

const PlayedGame& LevelPlayer::warPlus() { return games().front(); }

std::string LevelPlayer::textOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o ? o->value("text", "") : "";
}

bool LevelPlayer::activeIn(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

// Reads the "GameLevel" text found anywhere below the card. A missing card, a missing badge or an
// empty text means level 1, and the result is held within 1 and the game's levels: "21" in a game
// of 20 levels gives 20.
int LevelPlayer::nextLevel(const json& menu, const PlayedGame& g) {
    const json* card = findInDump(menu, g.card);
    // A std::function, because the search calls itself for each child.
    std::function<const json*(const json&)> badge = [&](const json& o) -> const json* {
        if (o.value("name", "") == "GameLevel") return &o;
        for (const json& c : o["children"])
            if (const json* b = badge(c)) return b;
        return nullptr;
    };
    const json* shown = card ? badge(*card) : nullptr;
    const std::string text = shown ? shown->value("text", "") : "";
    const int next = text.empty() ? 1 : std::atoi(text.c_str());
    return std::max(1, std::min(next, g.levels));
}

json LevelPlayer::waitFor(const std::function<bool(const json&)>& ok, const std::string& what) {
    return game_.waitFor(ok, what);
}

json LevelPlayer::waitForScene(const std::string& scene) {
    return waitFor([&](const json& d) { return d.value("activeScene", "") == scene; }, "scene " + scene);
}

// The listening game counts as asking only while its clip is playing, so a dump taken after the
// voice stops gives false.
bool LevelPlayer::questionUp(const PlayedGame& g, const json& now) {
    if (now.value("activeScene", "") != g.scene || loading(now)) return false;
    if (g.scene == kWar) return warQuestion(now).has_value();
    if (g.scene == kCount) return countJudged(now).size() == 4;
    return voice(now).value("playing", false);
}

json LevelPlayer::waitForQuestion(const PlayedGame& g, int level) {
    const std::string shown = std::to_string(level);
    // The level number is checked as well, so a question still showing from another level does not
    // end the wait.
    return waitFor([&](const json& d) { return questionUp(g, d) && textOf(d, "LevelText") == shown; },
                   std::string("the first question of level ") + shown + " of the " + g.name);
}

json LevelPlayer::enterFromMenu(const PlayedGame& g, int level) {
    openCard(g);
    const std::string button = "Level" + std::to_string(level);
    // The scene alone is not enough: the level's button must be active too before it can be
    // tapped.
    waitFor([&](const json& d) { return d.value("activeScene", "") == "Level" && activeIn(d, button); },
            "the level map");
    // The map slides to the page of the level due next.
    game_.run("wait 0.8");
    game_.run("tap " + button);
    return waitForQuestion(g, level);
}

void LevelPlayer::openCard(const PlayedGame& g) {
    waitForScene("MainMenu");
    // With more than ten stored results the menu asks once for a rating; a child closes it.
    game_.run("wait 0.5");
    if (activeIn(game_.dump(), "RankPanel")) game_.run("tap RankClose");
    // The menu comes back on the page of the last game played: slide towards the card.
    for (int slide = 0; slide < 10; ++slide) {
        const json menu = game_.dump();
        const json* card = findInDump(menu, g.card);
        // The centre of the card decides the direction on the 1080-wide screen. A card at x 1180
        // with width 300 has its centre at 1330, so the next page is tapped; a card missing from
        // the dump gives -1 and the previous page.
        const double x = card ? card->at("rect").value("x", 0.0) + card->at("rect").value("w", 0.0) / 2 : -1;
        if (x >= 0 && x <= 1080) break;
        game_.run(x > 1080 ? "tap NextPage" : "tap PrevPage");
        game_.run("wait 0.5");
    }
    game_.run(std::string("tap ") + g.card);
}

json LevelPlayer::enterNext(const PlayedGame& g, int level) {
    game_.run("tap NewGameButton");
    return waitForQuestion(g, level);
}

json LevelPlayer::home() {
    game_.run("tap HomeButton");
    // Also waits for the loading canvas to go, so the returned dump shows the menu without it.
    return waitFor([](const json& d) { return d.value("activeScene", "") == "MainMenu" && !loading(d); },
                   "the main menu");
}

json LevelPlayer::waitForTaps(const PlayedGame& g, const json& now) {
    auto takes = [&](const json& d) {
        // This check must come first, because option() throws when no question is shown.
        if (!questionUp(g, d)) return false;
        const json* button = findInDump(d, option(g, d, true));
        // A button whose dump has no "interactable" entry is taken to accept taps.
        return button && button->value("interactable", true);
    };
    return takes(now) ? now : waitFor(takes, "the answer buttons to take taps");
}

void LevelPlayer::tapRight(const PlayedGame& g, const json& now) { game_.run("tap " + option(g, now, true)); }

json LevelPlayer::answerWrong(const PlayedGame& g, const json& now) {
    // The tap is chosen from `now`, so `now` must still match the screen; an old dump could name a
    // button that is right by this time.
    game_.run("tap " + option(g, now, false));
    game_.run("wait 0.6");
    return waitFor([&](const json& d) { return questionUp(g, d); }, "the question after a wrong answer");
}

json LevelPlayer::answerRight(const PlayedGame& g, const json& now, int answered) {
    // Works out the exact score to wait for. The war game earns 500 for 5 answers, so 100 each,
    // and the third answer must show "300". This holds only if the run's earlier points all came
    // from right answers.
    const int perAnswer = g.score / g.answers;
    const std::string score = std::to_string(perAnswer * answered);
    const bool last = answered == g.answers;
    // The listening and counting games hold an answer for a moment before the next question
    // comes: the score alone tells the answer counted, and the moment is waited out after it.
    const bool moment = g.scene == kEnglish || g.scene == kCount;
    auto counted = [&](const json& s) {
        // The score must match in every case. In the war game the next question must be up too,
        // except after the last answer, when none follows.
        return textOf(s, "ScoreText") == score && (last || moment || questionUp(g, s));
    };
    json shown = now;
    // A tap that lands while the screen is still changing is not an answer; the score says so,
    // and the child taps again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        tapRight(g, shown);
        // Each tap gets up to 60 polls of 5 frames, 300 frames in all, before it is taken as
        // missed.
        for (int poll = 0; poll < 60; ++poll) {
            const json d = game_.dump();
            if (counted(d)) {
                if (!moment) return d;
                game_.run("wait 0.7");
                return game_.dump();
            }
            game_.run("frames 5");
        }
        // Accepts a late score as well as a question, so an answer counted just after the last
        // poll is returned and not tapped a second time.
        shown = waitFor([&](const json& d) { return counted(d) || questionUp(g, d); }, "the question again");
        if (counted(shown)) return shown;
    }
    throw std::runtime_error("score " + score + " in the " + g.name + " after three taps\n--- game stderr ---\n" +
                             game_.errors());
}

json LevelPlayer::win(const PlayedGame& g, json now) {
    // Starts the count at 1, so `now` must show the first question of a run whose score is still
    // 0.
    for (int k = 1; k <= g.answers; ++k) now = answerRight(g, now, k);
    game_.run("wait 2.5");
    return game_.dump();
}
