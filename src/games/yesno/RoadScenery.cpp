// Scenery strips of the road game, each wrapping round as the camera drives along.
#include "games/yesno/RoadScenery.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/i18n/Translator.h"
#include "games/yesno/CanvasReLocation.h"
#include "games/yesno/ScrollingStrip.h"
#include "kit/Palette.h"

using namespace eng;

namespace {
constexpr Color kGrass = Color::hex(0x8EDB8A);
constexpr Color kGrassDark = Color::hex(0x6CC46F);
constexpr Color kAsphalt = Color::hex(0x5C6B7A);
constexpr Color kMarking = Color::hex(0xFFFFFF);
constexpr Color kKerbRed = Color::hex(0xF25F5C);
// Wider than the screen (13.5 units) plus the widest piece, so nothing pops in sight.
constexpr float kSpan = 20;
constexpr float kDashStep = 2;
// The sun and the clouds stand this much higher, in the middle of the sky above the hills.
constexpr float kSkyRaise = 2.4f;

// Depth sets how a strip moves against the camera: 1 is used for what stays put on the ground, 0
// for the sun and the plain areas that keep their place on screen, 0.1 and 0.3 for clouds and
// hills that drift slowly. The strip keeps a pointer to the camera, so the camera must outlive it.
GameObject& strip(Scene& scene, const std::string& name, GameObject& camera, float y, float depth, float span = kSpan) {
    GameObject& o = scene.createObject(name);
    o.setPosition({0, y});
    ScrollingStrip& s = o.addComponent<ScrollingStrip>();
    s.camera = &camera;
    s.depth = depth;
    s.span = span;
    return o;
}

SpriteRenderer& piece(GameObject& parent, const std::string& name, Vec2 at, const SpriteDef& look) {
    GameObject& o = parent.engine().createObject(name, &parent);
    o.setLocalPosition(at);
    return SpriteRenderer::addTo(o, look);
}

SpriteDef rect(Vec2 size, Color color, int order) {
    return {.shape = SpriteRenderer::Shape::Rect, .color = color, .size = size, .sortingOrder = order};
}

void sky(Scene& scene, GameObject& camera) {
    GameObject& far = strip(scene, "Sky", camera, kSkyRaise, 0);
    piece(far, "Sun", {3.3f, 5.2f}, {.sprite = "Sprites/sun", .size = {2.2f, 2.2f}, .sortingOrder = -40});
    GameObject& clouds = strip(scene, "Clouds", camera, kSkyRaise, 0.1f);
    const Vec2 cloudAt[] = {{-6, 4.6f}, {-1, 5.6f}, {4, 4.2f}, {7, 5.4f}};
    for (int i = 0; i < 4; ++i)
        piece(clouds, "Cloud" + std::to_string(i), cloudAt[i],
              {.sprite = "Sprites/cloud", .color = Color{255, 255, 255, 235}, .size = {2.4f - 0.3f * (i % 2), 1.6f},
               .sortingOrder = -38});
    GameObject& hills = strip(scene, "Hills", camera, 0, 0.3f);
    for (int i = 0; i < 6; ++i)
        piece(hills, "Hill" + std::to_string(i), {-8 + 2.7f * i, 1.3f},
              {.shape = SpriteRenderer::Shape::Circle, .color = i % 2 ? kGrass : kGrassDark, .size = {3.6f, 2.6f},
               .sortingOrder = -30});
}

void verges(Scene& scene, GameObject& camera) {
    GameObject& ground = strip(scene, "Verges", camera, 0, 0);
    piece(ground, "UpperVerge", {0, RoadScenery::kRoadTop + 0.75f}, rect({kSpan, 1.5f}, kGrass, -25));
    // Reaches from -9.75 up to -5.85, 0.05 above the road's lower edge; the asphalt is drawn over
    // the overlap, so no gap shows.
    piece(ground, "LowerVerge", {0, -7.8f}, rect({kSpan, 3.9f}, kGrass, -25));
    GameObject& plants = strip(scene, "Plants", camera, 0, 1);
    const float treeAt[] = {-6.5f, -1.5f, 3.5f};
    for (int i = 0; i < 3; ++i)
        piece(plants, "Tree" + std::to_string(i), {treeAt[i], RoadScenery::kRoadTop + 1.1f},
              {.sprite = "Sprites/tree", .size = {2.0f, 2.0f}, .sortingOrder = -22});
    const float flowerAt[] = {-4.0f, 1.0f, 6.0f};
    for (int i = 0; i < 3; ++i)
        piece(plants, "Flower" + std::to_string(i), {flowerAt[i], RoadScenery::kRoadTop + 0.45f},
              {.sprite = "Sprites/flower", .size = {0.7f, 0.7f}, .sortingOrder = -21});
}

void road(Scene& scene, GameObject& camera) {
    // Comes to -2.9, the middle lane's height, with a road 6 units high.
    const float middle = (RoadScenery::kRoadTop + RoadScenery::kRoadBottom) * 0.5f;
    const float height = RoadScenery::kRoadTop - RoadScenery::kRoadBottom;
    GameObject& asphalt = strip(scene, "Road", camera, middle, 0);
    piece(asphalt, "Asphalt", {}, rect({kSpan, height}, kAsphalt, -16));
    piece(asphalt, "EdgeTop", {0, height * 0.5f - 0.12f}, rect({kSpan, 0.1f}, kMarking, -15));
    piece(asphalt, "EdgeBottom", {0, -height * 0.5f + 0.12f}, rect({kSpan, 0.1f}, kMarking, -15));
    // Kerb stones along both edges and dashes between the lanes stay put on the ground.
    GameObject& marks = strip(scene, "LaneMarkings", camera, 0, 1, kSpan);
    const int dashes = static_cast<int>(kSpan / kDashStep);
    for (int i = 0; i < dashes; ++i) {
        const float x = -kSpan * 0.5f + kDashStep * static_cast<float>(i);
        // Each line of dashes lies 1 below a lane's middle, halfway to the next lane: -1.9 and
        // -3.9. The third lane needs none.
        for (int line = 0; line < 2; ++line)
            piece(marks, "Dash", {x, RoadScenery::kLaneY[line] - 1.0f}, rect({1.0f, 0.14f}, kMarking, -14));
        for (int side = 0; side < 2; ++side) {
            // Kerbs are 0.2 high and centred 0.1 outside the edge, so they touch the asphalt
            // without covering it. A red and a white stone, 1 unit each, fill one dash step.
            const float y = side ? RoadScenery::kRoadBottom - 0.1f : RoadScenery::kRoadTop + 0.1f;
            piece(marks, "Kerb", {x, y}, rect({1.0f, 0.2f}, kKerbRed, -14));
            piece(marks, "Kerb", {x + 1.0f, y}, rect({1.0f, 0.2f}, kMarking, -14));
        }
    }
}
} // namespace

void RoadScenery::build(Scene& scene, GameObject& camera) {
    sky(scene, camera);
    verges(scene, camera);
    road(scene, camera);
}

GameObject& RoadScenery::startSign(Scene& scene) {
    GameObject& sign = scene.createObject("StartSign");
    sign.setPosition({0, kRoadTop + 1.5f});
    sign.addComponent<CanvasReLocation>().offset = -1.8f;
    piece(sign, "StartPost", {0, -0.5f}, rect({0.16f, 1.4f}, Color::hex(0x8D6E63), -20));
    GameObject& board = scene.engine().createObject("StartBoard", &sign);
    board.setLocalPosition({0, 0.4f});
    board.addComponent<Canvas>().worldSpace = true;
    board.addComponent<RectTransform>().sizeDelta = {260, 110};
    UiFactory::box(board, "StartBoardFace", {.size = {260, 110}},
                   {.color = Palette::Orange, .radius = 30, .outline = 6, .outlineColor = Palette::White, .raycastTarget = false});
    UiFactory::label(board, "StartText", eng::tr("Haydi!"), {.size = {240, 100}},
                     {.size = 64, .color = Palette::White, .bestFit = true, .shadow = 4});
    return sign;
}
