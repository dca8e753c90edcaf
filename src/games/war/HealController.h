// Keeps a war-game figure's health: takes bullet damage and shows the share lost in the
// figure's health bar (the image "CanvasHealBar/HealBar" under the figure).
#pragma once
#include "engine/Component.h"

namespace eng {
class Image;
}
class IHealBar;

class HealController : public eng::Component {
public:
    /// The IHealBar of this object, taken at the first hit.
    IHealBar* HealBar = nullptr;
    /// The health left; set at the first hit.
    int Heal = 0;

    /// Takes `damage` off the health, shows the share lost (0 unhurt, 1 nothing left) and
    /// calls IHealBar::Destroy when nothing is left.
    void AddDamage(int damage);

    void start() override;
    void onCollisionEnter(const eng::Collision2D& collision) override;
    void onTriggerEnter(const eng::Collision2D& collision) override;

private:
    eng::Image* bar();
    void touched(const eng::Collision2D& collision);
    eng::Image* bar_ = nullptr;
};
