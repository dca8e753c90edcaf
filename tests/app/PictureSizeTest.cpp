// No picture is drawn larger than its file: every object of every screen, shown or hidden, at
// rest and while its effects and animations play, holds each image, world sprite and particle
// picture against the size of the PNG it comes from (canvas pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/Random.h"
#include "engine/ads/AdsProvider.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/UIParticles.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/war/WarGameController.h"
#include "kit/AnswerMoment.h"
#include "model/GameLevel.h"
#include "support/MenuFixture.h"

namespace {

/// Width and height from a PNG's header; {0, 0} when the file is missing or not a PNG.
std::pair<int, int> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&h](int at) {
        return static_cast<int>((std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) |
                                (std::uint32_t{h[at + 2]} << 8) | h[at + 3]);
    };
    return {be(16), be(20)};
}

class PictureSizeTest : public MenuFixture {
protected:
    /// Looks at every object of the loaded scenes, shown or hidden, and notes every picture
    /// drawn larger than its file, once per object and picture.
    void check(const std::string& moment) {
        eng::LayoutGroup::layoutAll(*engine);
        const eng::Camera* camera = engine->mainCamera();
        const float worldPixels = camera ? camera->pixelsPerUnit() : 100.0f;
        engine->forEachObject([&](eng::GameObject& o) {
            const eng::Rect r = eng::objectCanvasRect(o);
            if (auto* img = o.getComponent<eng::Image>(); img && !img->sprite.empty())
                note(o, img->sprite, r.w, r.h, img->preserveAspect, moment);
            if (auto* sr = o.getComponent<eng::SpriteRenderer>(); sr && !sr->sprite.empty())
                note(o, sr->sprite, r.w, r.h, false, moment);
            // A particle is drawn at most at its largest size, a square.
            auto particles = [&](const eng::ParticleSettings& p, float pixelsPerUnit) {
                const float size = p.startSize.max * std::max(1.0f, p.endSizeScale) * pixelsPerUnit;
                if (!p.sprite.empty()) note(o, p.sprite, size, size, false, moment);
            };
            if (auto* p = o.getComponent<eng::UIParticles>()) {
                auto* rt = o.getComponent<eng::RectTransform>();
                particles(p->settings, p->pixelsPerUnit * (rt ? rt->canvasScale() : 1.0f));
            }
            if (auto* p = o.getComponent<eng::ParticleSystem>())
                particles(p->settings, worldPixels * std::fabs(o.lossyScale().x));
        });
    }

    void note(const eng::GameObject& o, const std::string& sprite, float w, float h, bool keepsProportions,
              const std::string& moment) {
        const auto [pw, ph] = picture(sprite);
        if (keepsProportions && pw > 0 && ph > 0 && w > 0 && h > 0) {
            const float k = std::min(w / static_cast<float>(pw), h / static_cast<float>(ph));
            w = pw * k;
            h = ph * k;
        }
        const std::string key = o.path() + " " + sprite;
        if (pw == 0) failures.insert(key + ": no picture file");
        else if ((w > pw + 0.5f || h > ph + 0.5f) && seen.insert(key).second)
            failures.insert(key + " drawn " + std::to_string(static_cast<int>(std::max(w, h))) + " px from a " +
                            std::to_string(pw) + " px file (" + moment + ")");
    }

    std::pair<int, int> picture(const std::string& sprite) {
        auto it = sizes.find(sprite);
        if (it == sizes.end()) it = sizes.emplace(sprite, pngSize(eng::Paths::asset(sprite + ".png"))).first;
        return it->second;
    }

    /// Checks every `step` frames for `seconds`: every third is often enough to see an
    /// animation's peak.
    void checkFor(float seconds, const std::string& moment, int step = 3) {
        for (int f = 0; f < static_cast<int>(seconds * 60) / step; ++f) {
            frames(step);
            check(moment);
        }
    }

    void enterWar() {
        choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
        auto record = std::make_shared<GameLevel>();
        record->GameTypeId = EnumGameType::WarGame;
        record->OperationTypeId = EnumOperationType::Plus;
        record->Level = 4;
        GameManager::GameLevel = record;
        load("WarGame");
        frames(2);
    }
    void answer(WarGameController& game, bool right) {
        while (game.answerMoment->Busy()) frames(1);
        for (int i = 0; i < 4; ++i)
            if ((game.questionDto.Options[i] == game.questionDto.CharAnwers()) == right) {
                game.CheckAnwers(i);
                return;
            }
    }

    std::map<std::string, std::pair<int, int>> sizes;
    std::set<std::string> seen;
    std::set<std::string> failures;
};

TEST_F(PictureSizeTest, NoScreenDrawsAPictureLargerThanItsFile) {
    // The main menu's background pictures are drawn at random: several draws.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        eng::Random::seed(seed);
        load("MainMenu");
        frames(2);
        check("main menu, seed " + std::to_string(seed));
    }
    tap("WatchVideoButton");
    wait(0.6f);
    engine->ads().finishCurrent(eng::ShowResult::Finished);
    checkFor(1.5f, "coins for a video");

    setGold(60);
    choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
    load("Level");
    wait(0.5f);
    check("level map");
    tap("Level3");
    check("level too dear");
    tap("Level2");
    checkFor(0.7f, "coins paid for a level");
    checkFor(0.5f, "loading");

    enterWar();
    auto& game = *find("WarGameController")->getComponent<WarGameController>();
    check("war game");
    for (bool right : {true, false, true, false, true}) {
        answer(game, right);
        checkFor(0.7f, right ? "a right answer" : "a wrong answer");
    }
    find("GameController")->getComponent<GameController>()->PauseToogle();
    check("paused");
    find("GameController")->getComponent<GameController>()->Resume();
    answer(game, true);
    answer(game, true);
    checkFor(2.5f, "the result's stars");

    // Every other game, through its first seconds.
    for (const GameScenes::Entry& e : GameScenes::list()) {
        const std::string name = toString(e.scene);
        if (e.scene == EnumSceneManager::MainMenu || e.scene == EnumSceneManager::Level ||
            e.scene == EnumSceneManager::Loading || e.scene == EnumSceneManager::WarGame)
            continue;
        enterGame(e.scene, 3);
        checkFor(1.5f, name, 6);
    }

    for (const std::string& f : failures) ADD_FAILURE() << f;
}

} // namespace
