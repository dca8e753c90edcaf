// Spawns the war game's enemies as children of its own object and picks the one that attacks.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"

class EnemyController : public eng::Component {
public:
    /// The enemy kinds to draw from.
    std::vector<eng::Template> EnemyList;
    /// World units between the places of enemies standing side by side: a new enemy takes the
    /// first free place, the controller's position being place 0. Zero puts every enemy on
    /// the controller's position.
    eng::Vec2 EnemySpacing{};

    void start() override;

    /// Enemies alive: the children of this object that are not going away.
    int EnemyCount() const;
    /// A new enemy of a kind drawn from EnemyList.
    void CreateEnemy();
    /// Makes one enemy, drawn among those alive, attack. With none alive a new one comes and
    /// attacks, so every wrong answer is answered by a shot.
    void Attack();

private:
    std::vector<eng::GameObject*> alive() const;
    int freePlace() const;
};
