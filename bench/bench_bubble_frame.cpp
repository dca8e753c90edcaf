// Cost of one bubble-game frame with sixty bubbles on the screen (five times what a level run
// shows at once), with and without drawing into an offscreen phone-sized target.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "flow/GameManager.h"
#include "games/bubble/BubbleGameManager.h"
#include "support/BenchLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBubbles = 60;

/// A bubble-game level run on a fresh data folder, with the screen full of bubbles.
class BubbleField : public BenchLevel {
public:
    BubbleField() : BenchLevel(EnumGameType::BubbleGame, EnumOperationType::None, 40) {
        engine = load("Bubble");
        engine->step(kFrame);
        game_ = engine->find("BubbleGameManager")->getComponent<BubbleGameManager>();
        refill();
        engine->step(kFrame);
    }

    /// Keeps sixty bubbles on the screen: those that burst on their fourth bounce are made
    /// again at random places, half operations and half digits, so each frame sees the same load.
    void refill() {
        int alive = 0;
        engine->forEachObject([&](eng::GameObject& o) { alive += o.tag == "Ball" && !o.isDestroyed(); });
        for (; alive < kBubbles; ++alive) {
            eng::GameObject* b = alive % 2
                                     ? game_->MakeBubble(static_cast<EnumOperationType>(1 + alive % 4))
                                     : game_->MakeBubble(game_->BallDizaiesNumbers[static_cast<std::size_t>(alive / 2) %
                                                                                   game_->BallDizaiesNumbers.size()],
                                                         alive % 10);
            if (!b) return;
            b->setPosition({eng::Random::range(-4.4f, 4.4f), eng::Random::range(-6.6f, 2.9f)});
            if (auto* body = b->getComponent<eng::Rigidbody2D>())
                body->setVelocity({eng::Random::range(-2.0f, 2.0f), eng::Random::range(-2.0f, 2.0f)});
        }
    }

    std::unique_ptr<eng::Engine> engine;

private:
    BubbleGameManager* game_ = nullptr;
};

void BM_BubbleFrameStep(benchmark::State& state) {
    BubbleField field;
    for (auto _ : state) {
        field.refill();
        field.engine->step(kFrame);
    }
}
BENCHMARK(BM_BubbleFrameStep)->Unit(benchmark::kMicrosecond);

void BM_BubbleFrameStepAndDraw(benchmark::State& state) {
    BubbleField field;
    auto renderer = eng::Renderer::offscreen(540, 960, 1080, 1920);
    for (auto _ : state) {
        field.refill();
        field.engine->step(kFrame);
        field.engine->render(*renderer);
    }
}
BENCHMARK(BM_BubbleFrameStepAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
