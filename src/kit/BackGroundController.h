// Random background pictures: one set of four sprites is picked per scene start.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace eng {
class Image;
class SpriteRenderer;
} // namespace eng

/// One background set: sprites by resource path ("Sprites/sun").
struct BackGround {
    std::string Bg1, Bg2, Bg3, Bg4;
};

class BackGroundController : public eng::Component {
public:
    std::vector<BackGround> backGrounds;
    eng::Image* Bg1 = nullptr;
    eng::Image* Bg2 = nullptr;
    eng::Image* Bg3 = nullptr;
    eng::SpriteRenderer* Bg4 = nullptr;

    /// Picks a set uniformly at random and puts its sprites on the four targets.
    void start() override;
};
