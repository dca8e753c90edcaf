// The kinds of flying objects of the collect game, in the order levels bring them in (the
// first four are the easiest to tell apart), and the template of one flying object.
#pragma once
#include <string>
#include <vector>

#include "engine/Template.h"
#include "games/collect/CollectGameObjModel.h"

struct CollectKind {
    /// Picture name in Sprites/, also the object's name after "Item_".
    std::string picture;
    /// What the question panel writes for it.
    std::string name;
    /// Multiplies gravity: things that float (balloon, kite) sink slower.
    float gravityScale = 0.1f;
};

class CollectKinds {
public:
    /// Drawing order of the flying objects.
    static constexpr int kItemOrder = 10;
    /// Mass of every flying object; with the launch push of 5 they cross the screen in about
    /// three seconds.
    static constexpr float kMass = 1.5f;
    /// Width of a flying object, world units (160 canvas pixels: a finger's target).
    static constexpr float kSize = 1.6f;

    static const std::vector<CollectKind>& list();
    /// One flying object of `kind`: "Item_<picture>", tagged "Ball", with its picture, body,
    /// collider, CollectGameItem and audio source.
    static eng::Template item(const CollectKind& kind);
    /// The models of every kind in list() order, with Ids 0, 1, 2, ...
    static std::vector<CollectGameObjModel> models();
};
