// A division statement written the way it is taught at school: the dividend left of a bar, the
// divisor above a line on its right and the result alone below it. The three boxes are made for
// one question under the question's label and dropped with it; the links to their labels read
// as none once the boxes are gone.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace eng {
class Engine;
class Label;
} // namespace eng

/// The look of the boxes on a game's question card, canvas pixels.
struct DivisionStyle {
    /// Height of the whole layout; it is 700 wide.
    float height = 280;
    /// Height of each number's box and of its text.
    float pieceHeight = 130;
    float textSize = 112;
    /// Where the dividend and divisor sit, and the result, up and down from the middle.
    float numbersY = -60;
    float resultY = 70;
    /// The bar's height, and where the line under the divisor runs.
    float barHeight = 250;
    float lineY = 5;
};

class DivisionLayout {
public:
    /// A template of the boxes: a widget whose children "1" (dividend), "2" (divisor) and "3"
    /// (result) carry a label each, with the bar and the line between them.
    static eng::Template boxes(const DivisionStyle& style);

    /// The template made for each question (scene wiring).
    eng::Template dividedBy;
    /// The labels of the boxes shown, and the boxes themselves (code).
    eng::Ref<eng::Label> dividedBy_1;
    eng::Ref<eng::Label> dividedBy_2;
    eng::Ref<eng::Label> dividedBy_3;
    eng::Ref<eng::GameObject> clonedividedBy;
    /// Where the boxes stand in the question's label.
    eng::Vec2 At{-200, 0};

    /// Makes the boxes under `question`'s object and writes `statement` ("20-4-=5": the
    /// pieces between "-") in them, the result without its "="; the label's own text stays.
    /// Boxes still shown are dropped first. Nothing without a template.
    void show(eng::Engine& engine, eng::Label& question, const std::string& statement);
    /// Destroys the boxes shown, if any.
    void drop(eng::Engine& engine);
    bool shown() const { return static_cast<bool>(clonedividedBy); }
};
