// Health and damage of a war-game figure.
#include "games/war/HealController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collision2D.h"
#include "engine/ui/Image.h"
#include "games/war/BaseBullet.h"
#include "games/war/IHealBar.h"

// Turns touches into lost health: both callbacks go through touched, and only an object with a
// BaseBullet counts as a hit. Health is kept in whole points, the bar shows the share lost, and a
// full bar ends the figure.
eng::Image* HealController::bar() {
    if (!bar_)
        if (eng::GameObject* o = gameObject().findPath("CanvasHealBar/HealBar")) bar_ = o->getComponent<eng::Image>();
    return bar_;
}

void HealController::start() {
    if (eng::Image* image = bar()) image->setFillAmount(0);
    else eng::Log::error("HealController on '" + gameObject().path() + "': no health bar CanvasHealBar/HealBar");
}

void HealController::AddDamage(int damage) {
    if (!HealBar) {
        HealBar = getComponent<IHealBar>();
        if (!HealBar) {
            eng::Log::error("HealController on '" + gameObject().path() + "': no IHealBar on the object");
            return;
        }
        // The first hit reads the full health, so the figure must have set FullHeal by then.
        Heal = HealBar->FullHeal() - damage;
    } else {
        Heal -= damage;
    }
    HealBar->InstantHeal(Heal);
    const int full = HealBar->FullHeal();
    // With 5 health and 1 damage, Heal is 4 and the share is 0.2. Damage beyond the last point is
    // clamped to 1, and a full health of 0 counts as nothing left.
    float fill = full > 0 ? eng::clamp01(1.0f - static_cast<float>(Heal) / static_cast<float>(full)) : 1.0f;
    if (eng::Image* image = bar()) {
        image->setFillAmount(fill);
        fill = image->fillAmount();
    }
    if (fill == 1.0f) HealBar->Destroy();
}

void HealController::onCollisionEnter(const eng::Collision2D& collision) { touched(collision); }

void HealController::onTriggerEnter(const eng::Collision2D& collision) { touched(collision); }

void HealController::touched(const eng::Collision2D& collision) {
    // A figure that is already going away takes no more hits.
    if (gameObject().isDestroyed() || !collision.gameObject) return;
    if (auto* bullet = collision.gameObject->getComponent<BaseBullet>()) AddDamage(bullet->Damage);
}
