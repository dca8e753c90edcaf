// Number badges: a counter's label on a white pill with its picture.
#pragma once
#include <string>

#include "engine/Math.h"
#include "kit/Palette.h"

namespace eng {
class GameObject;
class Label;
} // namespace eng

struct BadgeDef;

class Badges {
public:
    static constexpr eng::Vec2 kBadgeSize{270, 124};

    /// A number label named `labelName` on a pill "<labelName>Badge" of kBadgeSize.
    static eng::Label& badge(eng::GameObject& parent, const std::string& labelName, const BadgeDef& def);
};

/// A number badge: a white pill with `icon` at its left and a ring in `ring`, its centre at
/// `anchor` of the parent moved by `offset` (canvas pixels, y down).
struct BadgeDef {
    std::string icon{};
    eng::Vec2 anchor{};
    eng::Vec2 offset{};
    eng::Color ring = Palette::Gold;
};
