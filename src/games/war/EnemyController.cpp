// Enemy spawning, counting and the choice of the attacker.
#include "games/war/EnemyController.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Random.h"
#include "games/war/BaseEnemy.h"

// Runs the enemies without a counter of its own: alive reads the children afresh each time,
// leaving out those marked destroyed, and counting, placing and choosing an attacker all start
// from that list.
void EnemyController::start() { eng::LinkCheck(*this).need("EnemyList", EnemyList); }

std::vector<eng::GameObject*> EnemyController::alive() const {
    std::vector<eng::GameObject*> out;
    for (auto& child : gameObject().children())
        if (!child->isDestroyed()) out.push_back(child.get());
    return out;
}

int EnemyController::EnemyCount() const { return static_cast<int>(alive().size()); }

int EnemyController::freePlace() const {
    if (EnemySpacing == eng::Vec2{}) return 0;
    std::vector<eng::GameObject*> enemies = alive();
    // The search ends because a limited number of enemies cannot cover every place; with places 0
    // and 2 taken it returns 1.
    for (int place = 0;; ++place) {
        eng::Vec2 at = EnemySpacing * static_cast<float>(place);
        bool taken = false;
        for (eng::GameObject* e : enemies)
            if ((e->localPosition() - at).length() < 0.01f) taken = true;
        if (!taken) return place;
    }
}

void EnemyController::CreateEnemy() {
    if (EnemyList.empty()) return;
    const eng::Template& kind = EnemyList[eng::Random::range(0, static_cast<int>(EnemyList.size()))];
    // Asked before the new enemy exists, since it would otherwise be among the children that are
    // checked.
    int place = freePlace();
    eng::GameObject& enemy = engine().instantiate(kind, &gameObject());
    enemy.setPosition(gameObject().position());
    // The offset is in local units, the same ones freePlace compares, so this place now counts as
    // taken.
    enemy.setLocalPosition(enemy.localPosition() + EnemySpacing * static_cast<float>(place));
}

void EnemyController::Attack() {
    std::vector<eng::GameObject*> enemies = alive();
    if (enemies.empty()) {
        CreateEnemy();
        enemies = alive();
        if (enemies.empty()) return;
    }
    eng::GameObject* attacker = enemies[eng::Random::range(0, static_cast<int>(enemies.size()))];
    if (auto* enemy = attacker->getComponent<BaseEnemy>()) enemy->BeforeAttack();
}
