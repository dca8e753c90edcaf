#include "support/WarFuzz.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "support/GameSession.h"
#include "support/QuestionSolver.h"
#include "support/RunGame.h"
#include "support/WarScreen.h"

namespace {
using json = nlohmann::json;

const char* const kOperations[] = {"Plus", "Minus", "Multiply", "DividedBy", "Mixed"};
constexpr double kFrame = 1.0 / 60;
// The enemies' attack clip: its StopAttackAnimation and its end, seconds.
constexpr double kAttackStop = 0.65, kAttackEnd = 0.7;
// Longer than this at the end of its attack, an enemy is frozen there.
constexpr double kFrozenSeconds = 0.4;
constexpr int kMaxTaps = 90;
constexpr int kMaxFrames = 7200;

std::string text(const json& d, const std::string& name) {
    const json* o = findInDump(d, name);
    return o ? o->value("text", "") : "";
}

/// Bullets of either side in flight.
int bullets(const json& d) {
    int n = 0;
    for (const auto& scene : d["scenes"])
        for (const auto& o : scene["objects"]) n += o.value("tag", "") == "Bullet";
    return n;
}

bool shown(const json& d, const std::string& name) {
    const json* o = findInDump(d, name);
    return o && o->value("active", false);
}

/// Every object of the war game's enemy line: "<name>@<x>" (enemies stand at places of their
/// own) with its animator state and seconds into it.
std::map<std::string, std::pair<std::string, double>> enemiesOf(const json& d) {
    std::map<std::string, std::pair<std::string, double>> out;
    const json* line = findInDump(d, "enemyController");
    if (!line) return out;
    for (const auto& e : (*line)["children"]) {
        const long x = std::lround(e["rect"].value("x", 0.0) / 10.0);
        out[e.value("name", "") + "@" + std::to_string(x)] = {e.value("state", ""), e.value("stateTime", 0.0)};
    }
    return out;
}

class Runner {
public:
    explicit Runner(unsigned seed)
        : rng_(seed), data_(freshTempDir("war-fuzz")), game_(data_, seed) {
        result_.seed = seed;
        result_.operation = kOperations[rng_() % 5];
    }
    ~Runner() {
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    WarFuzzRun run() {
        if (!enter()) return result_;
        for (int taps = 0; taps < kMaxTaps && !over_ && frame_ < kMaxFrames; ++taps) {
            step(delay());
            if (!over_) tap();
        }
        // The shots asked for land and the enemies finish their attacks.
        for (int i = 0; i < 15; ++i) step(4);
        finish();
        game_.close();
        return result_;
    }

private:
    void fault(const std::string& what) { result_.faults.push_back(what + " (frame " + std::to_string(frame_) + ")"); }

    bool enter() {
        game_.run("wait 0.5");
        game_.run("tap Card_WarGame_" + std::string(result_.operation));
        game_.run("wait 0.6");
        game_.run("tap Level1");
        for (int poll = 0; poll < 200; ++poll) {
            last_ = game_.dump();
            if (WarScreen::read(last_) && !findInDump(last_, "LoadingCanvas")) return true;
            game_.run("frames 4");
        }
        fault("the level never showed its first question");
        return false;
    }

    /// Frames before the next tap: often fast (inside the answer moment), often around its end
    /// and the ends of the motions, sometimes slow.
    int delay() {
        switch (rng_() % 10) {
        case 0:
        case 1:
        case 2: return static_cast<int>(rng_() % 9);
        case 3:
        case 4:
        case 5:
        case 6: return 33 + static_cast<int>(rng_() % 14);
        default: return 10 + static_cast<int>(rng_() % 80);
        }
    }

    /// Runs `frames` frames, looking at the screen at least every fourth.
    void step(int frames) {
        while (frames > 0) {
            const int n = std::min(frames, 4);
            game_.run("frames " + std::to_string(n));
            frames -= n;
            look(game_.dump());
        }
    }

    void look(json d) {
        frame_ = d.value("frame", frame_);
        over_ = over_ || shown(d, "GameCompletePanel");
        const auto now = enemiesOf(d);
        for (const auto& [key, was] : enemies_) {
            if (now.count(key)) continue;
            if (was.first == "Attack" && was.second < kAttackStop) ++result_.fellMidAttack;
            frozenSince_.erase(key);
        }
        for (const auto& [key, is] : now) {
            const auto before = enemies_.find(key);
            const bool fresh = before == enemies_.end() || before->second.first != "Attack" ||
                               is.second + 1e-6 < before->second.second;
            if (is.first == "Attack" && fresh) ++result_.attacks;
            if (is.first == "Attack" && is.second >= kAttackEnd - 1e-3) {
                auto [at, added] = frozenSince_.emplace(key, frame_);
                if (!added && (frame_ - at->second) * kFrame > kFrozenSeconds && !reported_.count(key)) {
                    reported_.insert({key, true});
                    fault("enemy " + key + " stands frozen at the end of its attack");
                }
            } else {
                frozenSince_.erase(key);
            }
        }
        enemies_ = now;
        last_ = std::move(d);
    }

    bool buttonsTakePresses() const {
        const json* b = findInDump(last_, "OptionButton0");
        return b && b->value("interactable", true);
    }

    void tap() {
        const auto screen = WarScreen::read(last_);
        if (!screen) return;
        const int solved = QuestionSolver::solve(screen->question, screen->options);
        if (solved < 0) {
            fault("no single right answer for " + screen->question);
            return;
        }
        const bool right = rng_() % 100 < 72;
        const int pick = right ? solved : (solved + 1 + static_cast<int>(rng_() % 3)) % 4;
        const bool takes = buttonsTakePresses();
        const std::string scoreBefore = text(last_, "ScoreText");
        game_.run("hold OptionButton" + std::to_string(pick));
        look(game_.dump());
        const auto before = enemies_;
        const int flying = bullets(last_);
        game_.run("release");
        look(game_.dump());
        if (!takes) {
            ++result_.tapsIgnored;
            if (text(last_, "ScoreText") != scoreBefore) fault("a tap while the last answer was shown scored");
            return;
        }
        (right ? result_.right : result_.wrong) += 1;
        if (text(last_, "ScoreText") != std::to_string(100 * result_.right))
            fault("score " + text(last_, "ScoreText") + " after " + std::to_string(result_.right) + " right answers");
        if (right) heroFires();
        else enemyAttacks(before, flying);
    }

    /// The hero starts a firing motion in the frame of a right answer.
    void heroFires() {
        const json* hero = findPathInDump(last_, "WarGame/player");
        if (!hero || !hero->value("active", false)) return;
        const std::string state = hero->value("state", "");
        if (state.rfind("Fire", 0) != 0 || hero->value("stateTime", 1.0) > 2 * kFrame)
            fault("a right answer fired nothing (hero " + state + " at " +
                  std::to_string(hero->value("stateTime", 0.0)) + " s)");
    }

    /// An enemy starts its attack in the frame of a wrong answer, or one in the middle of its
    /// attack takes it as its next one, or the one asked was shot down in that very frame: an
    /// enemy standing before is gone, or, on an empty field, the one that came for the answer
    /// met a bullet of the hero's already in flight (`flying` before, fewer now).
    void enemyAttacks(const std::map<std::string, std::pair<std::string, double>>& before, int flying) {
        bool fell = before.empty() && bullets(last_) < flying;
        for (const auto& [key, was] : before)
            fell = fell || (!enemies_.count(key) && !(was.first == "Attack" && was.second < kAttackStop));
        if (fell) {
            ++result_.fellWhenAsked;
            return;
        }
        bool fresh = false, busy = false;
        for (const auto& [key, is] : enemies_) {
            if (is.first != "Attack") continue;
            fresh = fresh || is.second <= 2 * kFrame;
            busy = busy || is.second < kAttackStop;
        }
        if (!fresh && !busy) fault("a wrong answer set no enemy attacking");
    }

    void finish() {
        const json* bar = findPathInDump(last_, "WarGame/player/CanvasHealBar/HealBar");
        result_.hits = bar ? static_cast<int>(std::lround(bar->value("fill", 0.0) * 5)) : 5;
        const json* progress = findInDump(last_, "LevelStatus");
        result_.won = over_ && progress && progress->value("fill", 0.0) >= 0.99;
        result_.lost = over_ && !result_.won;
        if (!over_) fault("the run did not end after " + std::to_string(result_.right) + " right answers");
        if (result_.won) {
            const json* card = findInDump(last_, "GameCompletePanelCard");
            result_.stars = card ? std::stoi(card->value("state", "-1")) : -1;
            if (result_.stars == 3 && result_.wrong > 0)
                fault("three stars after " + std::to_string(result_.wrong) + " wrong answers");
            if (result_.stars != 3 && result_.wrong == 0 && result_.hits == 0) fault("a clean run without three stars");
        }
        if (result_.attacks + result_.fellMidAttack + result_.fellWhenAsked < result_.wrong)
            fault(std::to_string(result_.wrong) + " wrong answers but " + std::to_string(result_.attacks) +
                  " enemy attacks");
    }

    std::mt19937 rng_;
    std::string data_;
    GameSession game_;
    WarFuzzRun result_;
    json last_;
    long frame_ = 0;
    bool over_ = false;
    std::map<std::string, std::pair<std::string, double>> enemies_;
    std::map<std::string, long> frozenSince_;
    std::map<std::string, bool> reported_;
};
} // namespace

WarFuzzRun WarFuzz::play(unsigned seed) { return Runner(seed).run(); }
