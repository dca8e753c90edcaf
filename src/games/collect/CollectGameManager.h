// The collect game's rules: objects of several kinds fly in from three spawn points; the panel
// asks for one kind and a number of them. A right touch sends the object to the basket, pays 5
// coins and 10 points and drains a sixth of the bar (the sixth ends the run with stars); a wrong
// touch bursts it and costs a life (the last one ends the run without stars).
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "flow/MiniGameController.h"
#include "games/collect/CollectGameObjModel.h"
#include "games/collect/CollectGameSound.h"

namespace eng {
class Collider2D;
class GameObject;
class Image;
class Label;
} // namespace eng
class HeartRow;

class CollectGameManager : public MiniGameController {
public:
    static constexpr int kCoinsPerTouch = 5;
    static constexpr int kScorePerTouch = 10;
    /// The bar drains by this (the float nearest one sixth) per right touch.
    static constexpr float kBarStep = 0.16666667f;
    /// Every launch pushes this hard along +x.
    static constexpr float kLaunchPush = 5;
    /// A launched object is removed this long after its launch, collected or not.
    static constexpr float kLifeSeconds = 5;
    /// Scaled seconds between launches of the three spawn points.
    static constexpr float kFactory1Wait = 0.7f;
    static constexpr float kFactory2Wait = 1.05f;
    static constexpr float kFactory3Wait = 1.0f;

    /// The three spawn points; only their positions are used.
    eng::GameObject* factory1Obj = nullptr;
    eng::GameObject* factory2Obj = nullptr;
    eng::GameObject* factory3Obj = nullptr;
    /// The level's progress: starts full, drains to empty.
    eng::Image* bar = nullptr;
    /// The panel's picture of the wanted kind, and how many are still wanted.
    eng::Image* ShouldSelectObj = nullptr;
    eng::Label* QuestionCount = nullptr;
    /// The wanted kind's name under its picture.
    eng::Label* QuestionName = nullptr;
    /// The kinds, in the order levels bring them in.
    std::vector<CollectGameObjModel> GameItems;
    /// The wanted kind.
    CollectGameObjModel QuestionObj;
    /// The collection point that collected objects fly to.
    eng::GameObject* FollowDestinationObj = nullptr;
    /// Shows the lives left; the number itself is lives().
    eng::Label* Heal = nullptr;
    /// The same lives as a row of hearts.
    HeartRow* Hearts = nullptr;
    int FirstHealCount = 5;
    /// The right-touch (CORRECT) and wrong-touch (WRONG) sounds.
    std::vector<CollectGameSound> SoundEffects;
    /// Shown on the panel's picture when a new kind is asked for.
    eng::Template NewObjParticleEffect;
    /// Shown where a wrongly touched object bursts.
    eng::Template destroyffect;
    /// How many kinds (the first ones of GameItems) this level uses.
    int randomLength = 0;

    /// Kinds a level uses, the first ones by the level table (CollectLevels), never more than
    /// `kinds`.
    static int RandomLength(int level, int kinds);
    /// One launch push for `level`: x is kLaunchPush; with c the level's launch rise
    /// (CollectLevels), y is drawn between 0 and a v drawn from -c to c, so |y| <= c.
    static eng::Vec2 LaunchImpulse(int level);

    /// Objects of the wanted kind still wanted.
    int count() const { return _count; }
    /// Stores `value`; at 0 or less asks a new question (which sets the count again); shows
    /// the final count in QuestionCount.
    void count(int value);
    int lives() const { return lives_; }

    /// A new wanted kind (the last one may come again) and a count from 1 to 4.
    void Question();
    /// The three endless spawn routines: wait, launch, wait, ... in scaled time, so they pause
    /// with the game; they go on after the run has ended.
    eng::Routine Factory_1() { return Factory(factory1Obj, kFactory1Wait); }
    eng::Routine Factory_2() { return Factory(factory2Obj, kFactory2Wait); }
    eng::Routine Factory_3() { return Factory(factory3Obj, kFactory3Wait); }
    /// Launches one object of a kind this level uses at `targetobj`'s position.
    void generate(eng::GameObject& targetobj);
    /// A touch on a flying object's collider. Ignored after the end, while paused, and on an
    /// object already collected.
    void touchBall(eng::Collider2D& hitCollider);
    /// Scores a right touch; ends the run with stars when the bar is empty.
    void progressBarCalcuture();
    /// Takes a life; ends the run without stars at the last one.
    void Damage();
    /// 3 with every life left, 2 with at least half of them, else 1.
    int starCalcuture() const;

    void start() override;
    /// Hands a tap on the world (not on a widget) to touchBall when it hits a flying object.
    void update() override;

private:
    eng::Routine Factory(eng::GameObject* point, float wait);
    const CollectGameSound* sound(EnumAnwersStatus status) const;
    /// Logs every scene link that is missing, by name; true when none is.
    bool linked();
    /// The name of the kind `id` ("Elma"), empty for none.
    std::string kindName(int id) const;

    int _count = 0;
    int lives_ = 0;
    int level_ = 1;
    bool playing_ = false;
};
