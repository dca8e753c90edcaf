// What the level map shows when a press costs gold: a level too dear shakes and its price
// shows beside the gold badge; a level bought sends its coins flying from the badge to the
// button while the badge counts down, and only then is the level entered.
#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace eng {
class AudioClip;
class Label;
} // namespace eng

class LevelMapFeedback : public eng::Component {
public:
    /// The gold badge's number and the badge itself.
    eng::Label* CoinText = nullptr;
    eng::GameObject* CoinBadge = nullptr;
    /// Hidden beside the badge: shown with the price the child cannot pay yet.
    eng::GameObject* PriceHint = nullptr;
    eng::Label* PriceHintText = nullptr;
    /// Where the flying coins are made (the screen's canvas).
    eng::GameObject* Canvas = nullptr;
    eng::AudioClip* DenySound = nullptr;
    eng::AudioClip* PaySound = nullptr;

    /// How long the price stays under the badge, seconds.
    float HintSeconds = 1.8f;
    /// From the press until the coins have landed and `done` runs, seconds.
    float FlightSeconds = 0.75f;

    /// A press on a level that costs `price` with less gold than that.
    void TooDear(eng::GameObject& button, int price);
    /// `price` gold of `goldBefore` paid for the level of `button`; `done` runs once the
    /// coins have landed on it.
    void Pay(eng::GameObject& button, int goldBefore, int price, std::function<void()> done);

    void start() override;

private:
    eng::Routine HideHint(unsigned ticket);
    eng::Routine Fly(eng::Ref<eng::GameObject> button, int goldBefore, int price, std::function<void()> done);
    void play(eng::AudioClip* clip);
    unsigned hintTicket_ = 0;
};
