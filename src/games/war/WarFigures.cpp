// Building the hero and the enemy kinds, with their motions wired to the shots.
#include "games/war/WarFigures.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "games/war/Enemy_1.h"
#include "games/war/Enemy_2.h"
#include "games/war/Enemy_3.h"
#include "games/war/Enemy_4.h"
#include "games/war/HealController.h"
#include "games/war/Player.h"
#include "games/war/WarEffects.h"
#include "games/war/Weapon_Left_1.h"
#include "games/war/Weapon_Left_2.h"
#include "games/war/Weapon_Left_3.h"
#include "games/war/Weapon_Left_4.h"
#include "games/war/Weapon_Right_1.h"
#include "games/war/Weapon_Right_2.h"
#include "games/war/Weapon_Right_3.h"
#include "games/war/Weapon_Right_4.h"

using namespace eng;

namespace {
// Assembles the hero directly in the scene and the enemies as templates, each from a root with
// body, trigger shape, rules and health bar, and a child "Body" with the picture. Animator clips
// move the children by path and raise named events, and handlers bound here turn those events into
// calls on Player or BaseEnemy. Shots are thus timed by the clips, while integer parameters decide
// which clip runs. Tables indexed by kind minus one choose bullets, sizes and picture turns.
constexpr int kFigureOrder = 5;

// Pictures of weapon 1 to 4 point in different directions; this turns each to the right.
struct WeaponLook {
    float rotation;
    bool flip;
};
// Row k - 1 belongs to weapon k. Both arms read the same row, because both use the same picture
// for a given number.
constexpr WeaponLook kWeaponLooks[] = {{0, true}, {-45, false}, {-45, false}, {-30, false}};
// The bullet each weapon fires, per arm.
constexpr int kLeftBullets[] = {2, 1, 5, 3};
// Also indexed by number minus one, and the arms differ: weapon 2 fires bullet 5 on the right arm
// but bullet 1 on the left.
constexpr int kRightBullets[] = {2, 5, 1, 6};
// The bullet each enemy kind throws, and the kinds whose picture must be turned to face left.
constexpr int kEnemyBullets[] = {5, 3, 2, 4};
// With every entry false, the enemy pictures are drawn unflipped.
constexpr bool kEnemyFlip[] = {false, false, false, false};
// Width and height of the picture alone; the trigger box stays 1.4 by 1.4 for every kind.
constexpr float kEnemySizes[] = {1.6f, 1.6f, 1.8f, 1.7f};

// Returns the base class so that arm() can set the bullet without knowing the concrete weapon. A
// number outside 1 to 3 gives weapon 4.
BaseWeapon& addWeapon(GameObject& o, bool right, int kind) {
    if (right) {
        switch (kind) {
        case 1: return o.addComponent<Weapon_Right_1>();
        case 2: return o.addComponent<Weapon_Right_2>();
        case 3: return o.addComponent<Weapon_Right_3>();
        default: return o.addComponent<Weapon_Right_4>();
        }
    }
    switch (kind) {
    case 1: return o.addComponent<Weapon_Left_1>();
    case 2: return o.addComponent<Weapon_Left_2>();
    case 3: return o.addComponent<Weapon_Left_3>();
    default: return o.addComponent<Weapon_Left_4>();
    }
}

// The default case takes any other number, but enemy() also indexes its tables with kind - 1, so
// kind must really be 1 to 4.
BaseEnemy& addEnemy(GameObject& o, int kind) {
    switch (kind) {
    case 1: return o.addComponent<Enemy_1>();
    case 2: return o.addComponent<Enemy_2>();
    case 3: return o.addComponent<Enemy_3>();
    default: return o.addComponent<Enemy_4>();
    }
}

/// An arm at the weapon's place: four hidden holders, one weapon each.
std::vector<GameObject*> arm(Engine& engine, GameObject& body, bool right, Vec2 at, int order) {
    std::string side = right ? "Right" : "Left";
    GameObject& armObj = engine.createObject(side + "Arm", &body);
    armObj.setLocalPosition(at);
    std::vector<GameObject*> weapons;
    for (int k = 1; k <= 4; ++k) {
        GameObject& holder = engine.createObject(side + "WeaponHolder" + std::to_string(k), &armObj);
        // The holder is switched off, not the weapon, so showing a weapon means activating its
        // parent.
        holder.setActive(false);
        GameObject& weapon = engine.createObject("Weapon_" + side + "_" + std::to_string(k), &holder);
        SpriteRenderer::addTo(weapon, {.sprite = "Sprites/weapon_" + std::to_string(k),
                                       .size = {1, 1},
                                       .sortingOrder = order,
                                       .flipX = kWeaponLooks[k - 1].flip});
        weapon.setLocalRotation(kWeaponLooks[k - 1].rotation);
        addWeapon(weapon, right, k).Bullet =
            WarEffects::bullet(right ? kRightBullets[k - 1] : kLeftBullets[k - 1], true);
        // The list holds the weapons rather than their holders, with weapon k at index k - 1.
        weapons.push_back(&weapon);
    }
    return weapons;
}

// Builds one firing clip from a list of shots, each a time and whether the right arm fires. A shot
// adds three keys to its arm: at rest, pushed back 0.18 units after 0.06 seconds, at rest again
// after 0.16. A left shot at 0.25 thus moves x from 1.05 to 0.87 at 0.31 and back at 0.41. Shots
// of one arm must be in time order and at least 0.16 seconds apart, or their keys would overlap.
AnimationClip firing(const std::string& name, float length, std::vector<std::pair<float, bool>> shots) {
    AnimationClip clip(name, length);
    // These resting places repeat the positions player() passes to arm(). Change both together, or
    // the arms jump when a firing motion begins.
    std::vector<Keyframe<Vec2>> left{{0, {1.05f, -0.1f}}}, right{{0, {1.1f, -0.8f}}};
    std::vector<Keyframe<float>> leftTurn{{0, 0}}, rightTurn{{0, 0}};
    for (auto& [at, isRight] : shots) {
        auto& keys = isRight ? right : left;
        auto& turn = isRight ? rightTurn : leftTurn;
        // A copy, not a reference: the push_back calls below may move the vector's storage.
        Vec2 rest = keys.front().value;
        keys.push_back({at, rest});
        keys.push_back({at + 0.06f, rest + Vec2{-0.18f, 0}});
        keys.push_back({at + 0.16f, rest});
        turn.push_back({at, 0});
        turn.push_back({at + 0.06f, 10});
        turn.push_back({at + 0.16f, 0});
        // The event falls on the first recoil key, so the shot is fired as the arm starts to kick
        // back.
        clip.event(at, isRight ? "FireRight" : "FireLeft");
    }
    clip.position("Body/LeftArm", left).position("Body/RightArm", right);
    clip.rotation("Body/LeftArm", leftTurn).rotation("Body/RightArm", rightTurn);
    // The arms are children of Body, so this slight tilt carries them along on top of their own
    // recoil.
    clip.rotation("Body", {{0, 0}, {length * 0.3f, 4}, {length, 0}}, Ease::InOut);
    // The firing states have no transition on their end, only one on condition 0. This event is
    // what tells the hero that the motion is over.
    clip.event(length, "Idle");
    return clip;
}
} // namespace

void WarFigures::healthBar(GameObject& figure, const HealthBarDef& def) {
    GameObject& board = figure.engine().createObject("CanvasHealBar", &figure);
    board.addComponent<Canvas>().worldSpace = true;
    board.addComponent<RectTransform>().sizeDelta = {def.width, 34};
    board.setLocalPosition({0, def.dy});
    UiFactory::fill(board, "HealBack")
        .addComponent<Image>()
        .setStyle({.color = Color::hex(0x5BD46A), .radius = 17, .outline = 4, .outlineColor = Color::hex(0xFFFFFF)});
    // The red image lies over the green one and shows the health lost: at fill 0 the bar is all
    // green, and at 1 it would be all red.
    Image& lost = UiFactory::fill(board, "HealBar").addComponent<Image>();
    lost.setStyle({.color = Color::hex(0xF25F5C), .radius = 17});
    lost.fillMethod = Image::Fill::Horizontal;
    lost.setFillAmount(0);
}

Player& WarFigures::player(Scene& scene, Vec2 at) {
    Engine& engine = scene.engine();
    GameObject& root = scene.createObject("player");
    root.setPosition(at);
    Rigidbody2D& body = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    // The body is dynamic, so without this the hero would fall out of its place.
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    BoxCollider2D& shape = root.addComponent<BoxCollider2D>(Vec2{1.5f, 2.6f});
    shape.isTrigger = true;
    shape.category = WarEffects::HeroCategory;
    Player& player = root.addComponent<Player>();
    root.addComponent<HealController>();

    GameObject& look = engine.createObject("Body", &root);
    SpriteRenderer::addTo(look, {.sprite = "Sprites/hero", .size = {2.6f, 2.6f}, .sortingOrder = kFigureOrder});
    // Sorting orders 4 and 6 around the picture's 5 put the left arm behind the hero and the right
    // arm in front.
    player.LeftWeapons = arm(engine, look, false, {1.05f, -0.1f}, kFigureOrder - 1);
    player.RigthWeapons = arm(engine, look, true, {1.1f, -0.8f}, kFigureOrder + 1);
    healthBar(root, {.dy = -1.6f, .width = 200});

    Animator& anim = root.addComponent<Animator>();
    anim.addState(AnimationClip("Idle", 1.6f, true)
                      .position("Body", {{0, {0, 0}}, {0.8f, {0, 0.1f}}, {1.6f, {0, 0}}}, Ease::InOut));
    anim.addState(firing("Fire1", 0.4f, {{0.05f, true}}));
    anim.addState(firing("Fire2", 0.4f, {{0.05f, false}}));
    anim.addState(firing("Fire3", 0.55f, {{0.05f, true}, {0.25f, false}}));
    // Each length leaves room for the last recoil: here the third shot at 0.4 is back at rest at
    // 0.56, before the clip ends at 0.7.
    anim.addState(firing("Fire4", 0.7f, {{0.05f, false}, {0.22f, true}, {0.4f, false}}));
    for (int n = 1; n <= 4; ++n) {
        std::string state = "Fire" + std::to_string(n);
        // Setting condition to n starts Fire n from whatever state is running, and 0 leads from
        // there to Idle.
        anim.transitionWhenInteger(Animator::AnyState, state, "condition", n);
        anim.transitionWhenInteger(state, "Idle", "condition", 0);
    }
    // The handlers keep a reference to the player, which sits on the same object as the Animator
    // that calls them.
    anim.onEvent("FireLeft", [&player] { player.Fire(EnumArm::LEFT); });
    anim.onEvent("FireRight", [&player] { player.Fire(EnumArm::RIGHT); });
    anim.onEvent("Idle", [&player] { player.Idle(); });
    return player;
}

Template WarFigures::enemy(int kind) {
    return Template{
        "Enemy_" + std::to_string(kind), [kind](GameObject& root) {
            Engine& engine = root.engine();
            root.tag = "Enemy";
            // Gravity does not move a kinematic body, so the settings made for the hero's dynamic
            // body are not needed.
            root.addComponent<Rigidbody2D>(BodyType::Kinematic);
            BoxCollider2D& shape = root.addComponent<BoxCollider2D>(Vec2{1.4f, 1.4f});
            shape.isTrigger = true;
            shape.category = WarEffects::EnemyCategory;
            BaseEnemy& enemy = addEnemy(root, kind);
            // False gives the bullet the enemies' collision bits, so it passes through other
            // enemies.
            enemy.Bullet = WarEffects::bullet(kEnemyBullets[kind - 1], false);
            root.addComponent<HealController>();

            GameObject& look = engine.createObject("Body", &root);
            const float size = kEnemySizes[kind - 1];
            SpriteRenderer::addTo(look, {.sprite = "Sprites/enemy_" + std::to_string(kind),
                                         .size = {size, size},
                                         .sortingOrder = kFigureOrder,
                                         .flipX = kEnemyFlip[kind - 1]});
            // Placed under the root rather than Body, so the hop and squash of the clips do not
            // shift the point.
            GameObject& muzzle = engine.createObject("BulletReferance", &root);
            muzzle.setLocalPosition({-0.7f, 1.3f});
            enemy.BulletReferance = &muzzle;
            healthBar(root, {.dy = -1.05f, .width = 150});

            Animator& anim = root.addComponent<Animator>();
            anim.addState(AnimationClip("Appear", 0.3f)
                              .scale("Body", {{0, {0.2f, 0.2f}}, {0.2f, {1.15f, 1.15f}}, {0.3f, {1, 1}}}));
            // The breathing period grows with the kind, from 1.3 seconds for kind 1 to 1.6 for
            // kind 4, so different kinds drift out of step. The lowest point stays at 0.6, within
            // every length.
            anim.addState(
                AnimationClip("Idle", 1.2f + 0.1f * kind, true)
                    .scale("Body", {{0, {1, 1}}, {0.6f, {1.06f, 0.95f}}, {1.2f + 0.1f * kind, {1, 1}}}, Ease::InOut));
            // The attack event comes at 0.25, the top of the hop. The stop event at 0.65 comes
            // after the body is back at rest at 0.55 and before the clip ends at 0.7, so it is
            // reached within the clip.
            anim.addState(
                AnimationClip("Attack", 0.7f)
                    .position("Body", {{0, {0, 0}}, {0.25f, {-0.1f, 0.4f}}, {0.55f, {0, 0}}}, Ease::InOut)
                    .scale("Body", {{0, {1, 1}}, {0.1f, {1.1f, 0.85f}}, {0.25f, {0.95f, 1.1f}}, {0.55f, {1, 1}}})
                    .event(0.25f, "Attack")
                    .event(0.65f, "StopAttackAnimation"));
            anim.transitionOnEnd("Appear", "Idle");
            // Value 2 starts the attack from any state, even while the enemy is still appearing; 0
            // leads back to Idle.
            anim.transitionWhenInteger(Animator::AnyState, "Attack", "attack", 2);
            anim.transitionWhenInteger("Attack", "Idle", "attack", 0);
            anim.onEvent("Attack", [&enemy] { enemy.Attack(); });
            anim.onEvent("StopAttackAnimation", [&enemy] { enemy.StopAttackAnimation(); });
        }};
}
