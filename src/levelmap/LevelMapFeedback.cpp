// The level map's answer to presses that cost gold: the shake and the price, the coins' flight.
#include "levelmap/LevelMapFeedback.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/DefaultSettings.h"
#include "kit/Shake.h"

namespace {
// The last coin leaves after 5 gaps, at 0.30 s, and lands at 0.72 s, just inside the default
// FlightSeconds of 0.75. More coins or longer gaps need a longer flight, or the last ones vanish
// in the air.
constexpr int kFlyingCoins = 6;
// Each coin leaves this long after the one before; each flies for kCoinFlight.
constexpr float kCoinGap = 0.06f;
constexpr float kCoinFlight = 0.42f;
constexpr float kCoinSize = 96;

// Eases a share from 0 to 1 with a slow start and end: 0.25 gives about 0.16, 0.5 gives 0.5.
float smooth(float t) { return t * t * (3 - 2 * t); }
} // namespace

void LevelMapFeedback::start() {
    eng::LinkCheck(*this)
        .need("CoinText", CoinText)
        .need("CoinBadge", CoinBadge)
        .need("PriceHint", PriceHint)
        .need("PriceHintText", PriceHintText)
        .need("Canvas", Canvas);
    if (PriceHint) PriceHint->setActive(false);
}

// Adds an AudioSource on first use if the object has none. A missing clip is passed over silently.
void LevelMapFeedback::play(eng::AudioClip* clip) {
    if (!clip) return;
    auto* source = getComponent<eng::AudioSource>();
    if (!source) {
        source = &gameObject().addComponent<eng::AudioSource>();
        source->playOnAwake = false;
    }
    source->outputGroup = DefaultSettings::Effect;
    source->playOneShot(clip);
}

void LevelMapFeedback::TooDear(eng::GameObject& button, int price) {
    Shake::of(button).Play();
    if (CoinBadge) Shake::of(*CoinBadge).Play();
    if (PriceHintText) PriceHintText->text = std::to_string(price);
    if (PriceHint) PriceHint->setActive(true);
    play(DenySound);
    // The raised ticket makes any older wait outdated, so the hint stays its full time after the
    // latest press.
    startRoutine(HideHint(++hintTicket_));
}

eng::Routine LevelMapFeedback::HideHint(unsigned ticket) {
    co_await eng::WaitForSeconds(HintSeconds);
    // A later press shows it for its own time.
    if (ticket == hintTicket_ && PriceHint) PriceHint->setActive(false);
}

// Only shows the payment: GoGame has already taken the gold, and `done` is what enters the level.
void LevelMapFeedback::Pay(eng::GameObject& button, int goldBefore, int price, std::function<void()> done) {
    if (PriceHint) PriceHint->setActive(false);
    play(PaySound);
    startRoutine(Fly(eng::Ref<eng::GameObject>(&button), goldBefore, price, std::move(done)));
}

eng::Routine LevelMapFeedback::Fly(eng::Ref<eng::GameObject> button, int goldBefore, int price,
                                   std::function<void()> done) {
    // Both ends are measured once, before the first frame. Without a button the coins rise and
    // fall over the badge.
    const eng::Vec2 from = CoinBadge ? eng::objectCanvasRect(*CoinBadge).center() : eng::Vec2{};
    const eng::Vec2 to = button ? eng::objectCanvasRect(*button).center() : from;
    std::vector<eng::Ref<eng::GameObject>> coins;
    if (Canvas)
        for (int i = 0; i < kFlyingCoins; ++i) {
            eng::Image& coin = eng::UiFactory::picture(*Canvas, "FlyingCoin" + std::to_string(i), "Sprites/coin",
                                                       {.anchor = {0, 0}, .size = {kCoinSize, kCoinSize}, .offset = from},
                                                       {.raycastTarget = false});
            coin.gameObject().setActive(false);
            coins.emplace_back(&coin.gameObject());
        }
    const float pi = 3.14159265f;
    for (float t = 0;; t += engine().time().deltaTime()) {
        const float share = std::min(1.0f, t / FlightSeconds);
        // Paying 50 out of 120 shows 100 when the share is 0.4. The share is capped at 1, so the
        // last pass shows exactly 70.
        if (CoinText) CoinText->text = std::to_string(goldBefore - static_cast<int>(std::lround(price * share)));
        for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
            if (!coins[i]) continue;
            // Each coin runs on its own clock: at 0.33 s coin 2 has p = 0.5, so it is halfway, 160
            // up and at 0.8 of its size. Outside 0 to 1 it is hidden.
            const float p = (t - kCoinGap * static_cast<float>(i)) / kCoinFlight;
            coins[i]->setActive(p > 0 && p < 1);
            if (p <= 0 || p >= 1) continue;
            // An arc up and over to the button, the coin shrinking as it lands.
            const eng::Vec2 at = eng::Vec2::lerp(from, to, smooth(p)) + eng::Vec2{0, -160 * std::sin(pi * p)};
            if (auto* rt = coins[i]->getComponent<eng::RectTransform>()) rt->anchoredPosition = at;
            coins[i]->setLocalScale(eng::Vec2{1, 1} * (1 - 0.4f * p));
        }
        // Tested after the drawing, so the final sum is written before the loop ends.
        if (share >= 1) break;
        co_await eng::NextFrame();
    }
    for (auto& coin : coins)
        if (coin) engine().destroy(*coin);
    // Runs last, with the coins already handed over for destruction, because it may leave the
    // scene.
    if (done) done();
}
