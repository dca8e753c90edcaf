// The car of the road game: drives right by itself, changes between three lanes, speeds up
// while asked, and meets what lies on the road (coins, obstacles, questions, locks, finish).
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

class ICarEvents;

class CarController : public eng::Component {
public:
    /// Lane markers; the car drives half a unit above its lane's marker. Lane 1 is the top one.
    eng::GameObject* way1 = nullptr;
    eng::GameObject* way2 = nullptr;
    eng::GameObject* way3 = nullptr;
    /// Current lane, 1 to 3.
    int selectedWay = 2;
    eng::Template DestroyEffect;
    eng::GameObject* YesNoObject = nullptr;
    /// The game on YesNoObject, told what the car meets; found on the first frame (code).
    ICarEvents* yesNoGameController = nullptr;
    eng::Template CoinEffect;
    bool hasKey = false;
    /// Where a lane change steers to, world units.
    eng::Vec2 target{};
    eng::Template OpenLockEffect;
    /// Speed factor while the fast button is held.
    int FastSpeed = 2;
    /// Speed factor now.
    int AddSpeed = 1;

    /// World units per second at speed factor 1: cruising, and along a lane change.
    static constexpr float kCruiseSpeed = 5;
    static constexpr float kLaneChangeSpeed = 10;
    /// How far ahead a lane change ends, world units.
    static constexpr float kLaneChangeAhead = 2;

    void UpButton();
    void DownButton();
    void FastButton() { AddSpeed = FastSpeed; }
    void CancelFastButton() { AddSpeed = 1; }
    /// Steers to lane `wayNumber` (1 to 3; others do nothing).
    void SelectedGoWay(int wayNumber);
    /// What touching `other` does, by its tag in lower case.
    void objectAction(eng::GameObject& other);
    /// The crash: its effect, the car gone, the run over without stars.
    void gameoverCrash();
    /// Holds a key and shows it.
    void HasKey();
    /// The key indicator: the second child of the car's first child.
    eng::GameObject* keyIndicator() const;

    void start() override;
    void update() override;
    void onTriggerEnter(const eng::Collision2D& collision) override;
    void onCollisionEnter(const eng::Collision2D& collision) override;

private:
    eng::GameObject* wayMarker(int wayNumber) const;
    /// Opens the gate `lock` belongs to: every lock piece across the road at its place.
    void openGate(eng::GameObject& lock);
    void effectAt(const eng::Template& effect, eng::Vec2 at);
};
