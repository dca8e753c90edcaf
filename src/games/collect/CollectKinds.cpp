// The 28 kinds of the collect game and the flying object each one is made from.
#include "games/collect/CollectKinds.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/world/SpriteRenderer.h"
#include "games/collect/CollectGameItem.h"
#include "kit/DefaultSettings.h"

using namespace eng;

namespace {
// Holds the fixed table of kinds and turns each entry into what the manager needs to launch it and
// ask for it. item() wraps a kind in a template whose builder assembles the flying object, and
// models() pairs that template with an identifier, picture path and name. A kind's place in the
// table does double duty, as its identifier and as the point at which levels bring it in.
constexpr float kFloats = 0.03f;
// Flying objects pass through one another: a touch picks one, they never push each other.
constexpr uint16_t kItemCategory = 0x0100;
} // namespace

// Built on the first call and kept, so the returned reference stays valid. Order matters: level L
// uses the first L entries (at least four), so the balloon, at index 10, first appears at level
// 11, and moving a line changes which levels show it. Entries without a gravityScale get the
// default 0.1.
const std::vector<CollectKind>& CollectKinds::list() {
    static const std::vector<CollectKind> kinds{
        {.picture = "apple", .name = "Elma"},
        {.picture = "banana", .name = "Muz"},
        {.picture = "grapes", .name = "Üzüm"},
        {.picture = "fish", .name = "Balık"},
        {.picture = "frog", .name = "Kurbağa"},
        {.picture = "car", .name = "Araba"},
        {.picture = "teddy", .name = "Oyuncak ayı"},
        {.picture = "ball", .name = "Top"},
        {.picture = "watermelon", .name = "Karpuz"},
        {.picture = "rabbit", .name = "Tavşan"},
        {.picture = "balloon", .name = "Balon", .gravityScale = 0},
        {.picture = "carrot", .name = "Havuç"},
        {.picture = "panda", .name = "Panda"},
        {.picture = "rocket", .name = "Roket", .gravityScale = kFloats},
        {.picture = "strawberry", .name = "Çilek"},
        {.picture = "duck", .name = "Ördek"},
        {.picture = "kite", .name = "Uçurtma", .gravityScale = kFloats},
        {.picture = "orange", .name = "Portakal"},
        {.picture = "dog", .name = "Köpek"},
        {.picture = "truck", .name = "Kamyon"},
        {.picture = "cherry", .name = "Kiraz"},
        {.picture = "butterfly", .name = "Kelebek", .gravityScale = kFloats},
        {.picture = "drum", .name = "Davul"},
        {.picture = "bear", .name = "Ayı"},
        {.picture = "chick", .name = "Civciv"},
        {.picture = "monkey", .name = "Maymun"},
        {.picture = "cat", .name = "Kedi"},
        {.picture = "fox", .name = "Tilki"},
    };
    return kinds;
}

Template CollectKinds::item(const CollectKind& kind) {
    // The builder captures `kind` by copy, since it runs later, when the caller's reference may be
    // gone.
    return Template{"Item_" + kind.picture, [kind](GameObject& root) {
                        // update() looks for presses on this tag; under another one the object
                        // could not be touched.
                        root.tag = "Ball";
                        // A disc 1.84 across, one order behind the 1.6 picture, so it shows as a
                        // rim. As a child it travels with the object, and it starts switched off.
                        GameObject& glow = root.engine().createObject("Glow", &root);
                        SpriteRenderer::addTo(glow, {.shape = SpriteRenderer::Shape::Circle,
                                                     .color = Color::hex(0x7BE07F, 170),
                                                     .size = {kSize * 1.15f, kSize * 1.15f},
                                                     .sortingOrder = kItemOrder - 1});
                        glow.setActive(false);
                        SpriteRenderer::addTo(root, {.sprite = "Sprites/" + kind.picture,
                                                     .shape = SpriteRenderer::Shape::Rect,
                                                     .size = {kSize, kSize},
                                                     .sortingOrder = kItemOrder});
                        Rigidbody2D& body = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
                        // The launch push of 5 on a mass of 1.5 gives about 3.3 units a second.
                        // The 11.7 units from the spawn points to the right edge then take about
                        // 3.5 s, within the 5 s life.
                        body.setMass(kMass);
                        body.setGravityScale(kind.gravityScale);
                        // Keeps the picture upright in flight.
                        body.setFreezeRotation(true);
                        CircleCollider2D& shape = root.addComponent<CircleCollider2D>(kSize * 0.5f);
                        shape.category = kItemCategory;
                        // A mask of 0 matches no category, which leaves the collider to serve for
                        // finding touches.
                        shape.mask = 0;
                        root.addComponent<CollectGameItem>();
                        AudioSource& sound = root.addComponent<AudioSource>();
                        // The object must stay silent at launch; its sound is chosen only when it
                        // is touched.
                        sound.playOnAwake = false;
                        // Falls back to the mixer's own effect group when the default settings
                        // name none.
                        sound.outputGroup =
                            DefaultSettings::Effect ? DefaultSettings::Effect : &root.engine().audio().mixer().effect();
                    }};
}

// touchBall() compares nothing but Ids, so they must be unique, and the index ensures it: apple is
// 0, banana 1.
std::vector<CollectGameObjModel> CollectKinds::models() {
    std::vector<CollectGameObjModel> out;
    const auto& kinds = list();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        out.push_back({.GameObj = item(kinds[i]),
                       .Id = static_cast<int>(i),
                       .Sprite = "Sprites/" + kinds[i].picture,
                       .Name = kinds[i].name});
    return out;
}
