// The collect game played through the real binary from the main menu, touching flying objects
// by name as a script does: a run won with three stars, then one lost, and what each stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/collect/CollectKinds.h"
#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

using nlohmann::json;

namespace {

std::string textOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o ? o->value("text", "") : "";
}

bool activeIn(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

Box boxOf(const json& o) {
    const json& r = o.at("rect");
    return {r.value("x", 0.0), r.value("y", 0.0), r.value("w", 0.0), r.value("h", 0.0)};
}

/// Every active flying object still to be touched, in the order a script's `tap` looks at them.
std::vector<const json*> flying(const json& dump) {
    std::vector<const json*> out;
    std::function<void(const json&)> walk = [&](const json& o) {
        if (o.value("active", false) && o.value("name", "").rfind("Item_", 0) == 0) out.push_back(&o);
        for (const json& c : o["children"]) walk(c);
    };
    for (const json& s : dump["scenes"])
        for (const json& o : s["objects"]) walk(o);
    return out;
}

/// The picture name of the kind the panel asks for ("apple" for "Elma").
std::string wantedKind(const json& dump) {
    const std::string name = textOf(dump, "QuestionName");
    for (const CollectKind& k : CollectKinds::list())
        if (k.name == name) return k.picture;
    return "";
}

class CollectGameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("collect-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    json waitFor(GameSession& game, const std::function<bool(const json&)>& ok, const std::string& what) {
        return game.waitFor(ok, what, 200, 3);
    }

    /// The name to `tap` for an object that is (`right`) or is not of the wanted kind: one
    /// whose first match on the screen (the one the tap goes to) flies in the open field with
    /// no other object over its centre. Empty when there is none this frame.
    static std::string target(const json& dump, bool right) {
        const std::string wanted = wantedKind(dump);
        const auto all = flying(dump);
        std::vector<std::string> tried;
        for (const json* o : all) {
            const std::string name = o->value("name", "");
            if ((name == "Item_" + wanted) != right) continue;
            bool seen = false;
            for (const std::string& t : tried) seen = seen || t == name;
            if (seen) continue;
            tried.push_back(name);
            const json* aimed = nullptr;
            for (const json* m : all)
                if (m->value("name", "") == name && Box{0, 0, 1080, 1920}.contains(boxOf(*m).cx(), boxOf(*m).cy())) {
                    aimed = m;
                    break;
                }
            if (!aimed) continue;
            const Box b = boxOf(*aimed);
            // Below the panel and the bar, above the lives and the basket, clear of the edges.
            if (!Box{90, 680, 900, 900}.contains(b.cx(), b.cy())) continue;
            bool covered = false;
            for (const json* other : all)
                covered = covered || (other != aimed && boxOf(*other).contains(b.cx(), b.cy()));
            if (!covered) return name;
        }
        return "";
    }

    /// Touches one object (of the wanted kind or not) and waits until the game has counted it.
    json touch(GameSession& game, bool right) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            json d = waitFor(game, [&](const json& now) { return !target(now, right).empty(); }, "an object to touch");
            const std::string score = textOf(d, "ScoreText"), lives = textOf(d, "Heal");
            game.run("tap " + target(d, right));
            json after = game.dump();
            if (right ? textOf(after, "ScoreText") != score : textOf(after, "Heal") != lives) return after;
        }
        throw std::runtime_error("twenty taps missed\n--- game stderr ---\n" + game.errors());
    }

    long long levelRows(int level) {
        return RawDatabase(data + "/Numzo.db")
            .number("SELECT count(*) FROM GameLevel WHERE GameTypeId = 4 AND Level = ?", {std::to_string(level)});
    }
    long long levelColumn(const std::string& column, int level) {
        return RawDatabase(data + "/Numzo.db")
            .number("SELECT " + column + " FROM GameLevel WHERE GameTypeId = 4 AND Level = ?", {std::to_string(level)});
    }
    long long user(const std::string& column) {
        return RawDatabase(data + "/Numzo.db").number("SELECT " + column + " FROM UserInfo");
    }

    std::string data;
};

TEST_F(CollectGameFlowTest, ARunIsWonWithThreeStarsAndTheNextOneLostByTouchingTheWrongKinds) {
    GameSession game(data, 5);
    waitFor(game, [](const json& d) { return d.value("activeScene", "") == "MainMenu"; }, "the main menu");
    waitFor(
        game,
        [&](const json& d) {
            const json* card = findInDump(d, "Card_Collect_None");
            if (card && Box{0, 0, 1080, 1920}.contains(boxOf(*card).cx(), boxOf(*card).cy())) return true;
            game.run("tap NextPage");
            game.run("wait 0.5");
            return false;
        },
        "the collect game's page");
    game.run("tap Card_Collect_None");
    waitFor(game, [](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); }, "the level map");
    game.run("tap Level1");
    auto playing = [](const json& d) {
        return d["activeScene"] == "Collect" && !findInDump(d, "LoadingCanvas") && !wantedKind(d).empty();
    };
    json d = waitFor(game, playing, "level 1 of the collect game");
    EXPECT_EQ(textOf(d, "LevelText"), "1");
    EXPECT_EQ(textOf(d, "Heal"), "5");

    // Six right touches, whatever kinds come in between, without a wrong one.
    for (int k = 1; k <= 6; ++k) {
        d = touch(game, true);
        EXPECT_EQ(textOf(d, "ScoreText"), std::to_string(10 * k));
        EXPECT_EQ(textOf(d, "CoinText"), std::to_string(5 * k));
    }
    game.run("wait 2.5");
    d = game.dump();
    ASSERT_TRUE(activeIn(d, "GameCompletePanel"));
    EXPECT_EQ(findInDump(d, "GameCompletePanelCard")->value("state", ""), "3");
    EXPECT_EQ(textOf(d, "ResultCoinText"), "30");
    EXPECT_EQ(textOf(d, "ResultScoreText"), "60");
    EXPECT_TRUE(activeIn(d, "NewGameButton"));
    EXPECT_EQ(levelColumn("StarCount", 1), 3);
    EXPECT_EQ(levelColumn("BestScore", 1), 60);
    EXPECT_EQ(user("Gold"), 130);

    // Level 2: one right touch, then five wrong ones.
    game.run("tap NewGameButton");
    d = waitFor(game, [&](const json& now) { return playing(now) && textOf(now, "LevelText") == "2"; }, "level 2");
    touch(game, true);
    for (int lost = 1; lost <= 5; ++lost) {
        d = touch(game, false);
        EXPECT_EQ(textOf(d, "Heal"), std::to_string(5 - lost));
    }
    game.run("wait 2.5");
    d = game.dump();
    ASSERT_TRUE(activeIn(d, "GameCompletePanel"));
    EXPECT_EQ(findInDump(d, "GameCompletePanelCard")->value("state", ""), "0");
    EXPECT_TRUE(activeIn(d, "AgainButton"));
    EXPECT_FALSE(activeIn(d, "NewGameButton"));
    EXPECT_EQ(levelRows(2), 0) << "a run without stars stores nothing for its level";
    EXPECT_EQ(user("Gold"), 135) << "its coins are kept";
    EXPECT_EQ(user("TotalScore"), 70);

    EXPECT_EQ(game.close(), 0) << game.errors();
}

} // namespace
