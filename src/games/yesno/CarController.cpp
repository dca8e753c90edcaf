// The car's motion, lanes and what each road object does to it.
#include "games/yesno/CarController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/physics/Collision2D.h"
#include "flow/GameManager.h"
#include "games/yesno/ICarEvents.h"

namespace {
constexpr float kAboveMarker = 0.5f;
// Lock pieces closer than this along the road belong to one gate (columns lie 2.3 apart).
constexpr float kSameGate = 0.5f;

// Takes each byte as unsigned char because std::tolower is undefined for negative values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

void CarController::start() {
    selectedWay = 2;
    yesNoGameController = YesNoObject ? YesNoObject->getComponent<ICarEvents>() : nullptr;
    eng::LinkCheck(*this)
        .need("way1", way1)
        .need("way2", way2)
        .need("way3", way3)
        .need("YesNoObject", YesNoObject)
        .need("YesNoGameController", yesNoGameController)
        .need("DestroyEffect", DestroyEffect)
        .need("CoinEffect", CoinEffect)
        .need("OpenLockEffect", OpenLockEffect)
        .need("key indicator", keyIndicator());
    // The car starts cruising on lane 2 where it stands; a target left at the origin would
    // pull a car that starts left of it back towards the origin.
    eng::Vec2 at = gameObject().position();
    if (way2) at.y = way2->position().y + kAboveMarker;
    gameObject().setPosition(at);
    target = at;
    if (eng::GameObject* key = keyIndicator()) key->setActive(hasKey);
}

void CarController::update() {
    if (GameManager::IsGameOver) return;
    // The game scene loads behind the loading screen; the drive starts when it is shown.
    if (engine().scenes().activeScene() != gameObject().scene()) return;
    const float dt = engine().time().deltaTime();
    const eng::Vec2 at = gameObject().position();
    const float speed = static_cast<float>(AddSpeed);
    // A target ahead means a lane change is under way. For lanes 2 units apart the car covers 2
    // across and 2 along, about 2.83 units, in 0.28 seconds at factor 1; once x reaches the
    // target, the cruising branch takes over at the new height.
    if (target.x > at.x)
        gameObject().setPosition(eng::Vec2::moveTowards(at, target, kLaneChangeSpeed * speed * dt));
    else
        gameObject().setPosition(eng::Vec2::moveTowards(at, {at.x + 1, at.y}, kCruiseSpeed * speed * dt));
}

// selectedWay changes at once, not on arrival, so two quick presses from lane 3 lead to lane 1. On
// lane 1 the early return leaves the current target alone instead of pushing it further ahead.
void CarController::UpButton() {
    if (selectedWay == 1) return;
    selectedWay = std::max(1, selectedWay - 1);
    SelectedGoWay(selectedWay);
}

void CarController::DownButton() {
    if (selectedWay == 3) return;
    selectedWay = std::min(3, selectedWay + 1);
    SelectedGoWay(selectedWay);
}

eng::GameObject* CarController::wayMarker(int wayNumber) const {
    switch (wayNumber) {
    case 1: return way1;
    case 2: return way2;
    case 3: return way3;
    default: return nullptr;
    }
}

void CarController::SelectedGoWay(int wayNumber) {
    eng::GameObject* marker = wayMarker(wayNumber);
    if (!marker) return;
    // Measured from where the car is now, so a press during a lane change replaces the old target,
    // and the new x lies ahead, which is what makes update() steer.
    target = {gameObject().position().x + kLaneChangeAhead, marker->position().y + kAboveMarker};
}

void CarController::onTriggerEnter(const eng::Collision2D& collision) {
    if (collision.gameObject) objectAction(*collision.gameObject);
}

void CarController::onCollisionEnter(const eng::Collision2D& collision) {
    if (collision.gameObject) objectAction(*collision.gameObject);
}

void CarController::objectAction(eng::GameObject& other) {
    // The run is decided: what the car still touches in the same step changes nothing.
    if (GameManager::IsGameOver || !gameObject().activeSelf() || other.isDestroyed()) return;
    const std::string tag = lower(other.tag);
    if (tag == "enemy") {
        gameoverCrash();
    } else if (tag == "coin") {
        if (yesNoGameController) yesNoGameController->CoinTaken();
        effectAt(CoinEffect, other.position());
        engine().destroy(other);
    } else if (tag == "questionstart") {
        if (yesNoGameController) yesNoGameController->QuestionReached();
    } else if (tag == "questionend") {
        if (!hasKey) {
            gameoverCrash();
            return;
        }
        hasKey = false;
        openGate(other);
        if (eng::GameObject* key = keyIndicator()) key->setActive(false);
    } else if (tag == "finish") {
        if (yesNoGameController) yesNoGameController->FinishReached();
    }
}

void CarController::openGate(eng::GameObject& lock) {
    // A gate is a lock piece in each lane of one column: a car changing lane at the gate
    // touches two of them, and the key opens them all.
    const float x = lock.position().x;
    std::vector<eng::GameObject*> pieces{&lock};
    if (eng::GameObject* road = lock.parent())
        for (auto& o : road->children())
            if (o.get() != &lock && !o->isDestroyed() && lower(o->tag) == "questionend" &&
                std::fabs(o->position().x - x) < kSameGate)
                pieces.push_back(o.get());
    effectAt(OpenLockEffect, lock.position());
    for (eng::GameObject* piece : pieces) engine().destroy(*piece);
}

void CarController::gameoverCrash() {
    effectAt(DestroyEffect, gameObject().position());
    gameObject().setActive(false);
    if (yesNoGameController) yesNoGameController->Crashed();
}

void CarController::HasKey() {
    if (eng::GameObject* key = keyIndicator()) key->setActive(true);
    hasKey = true;
}

eng::GameObject* CarController::keyIndicator() const {
    eng::GameObject* first = gameObject().child(0);
    return first ? first->child(1) : nullptr;
}

void CarController::effectAt(const eng::Template& effect, eng::Vec2 at) {
    if (effect) engine().instantiate(effect, nullptr, at);
}
