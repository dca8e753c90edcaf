// The three boxes of a division statement: made, written and dropped.
#include "kit/DivisionLayout.h"

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/MathText.h"
#include "kit/Palette.h"
#include "questions/DividedBy.h"

eng::Template DivisionLayout::boxes(const DivisionStyle& style) {
    return eng::Template{"dividedBy", [style](eng::GameObject& root) {
                             using eng::UiFactory;
                             UiFactory::rectOf(root).place({.size = {700, style.height}});
                             auto piece = [&](const char* name, eng::Vec2 offset) {
                                 UiFactory::label(root, name, "", {.size = {260, style.pieceHeight}, .offset = offset},
                                                  {.size = style.textSize, .color = Palette::Ink, .bestFit = true});
                             };
                             piece("1", {50, style.numbersY});
                             piece("2", {350, style.numbersY});
                             piece("3", {350, style.resultY});
                             UiFactory::box(root, "Bar", {.size = {12, style.barHeight}, .offset = {200, 0}},
                                            {.color = Palette::Orange, .radius = 6});
                             UiFactory::box(root, "Line", {.size = {300, 12}, .offset = {350, style.lineY}},
                                            {.color = Palette::Orange, .radius = 6});
                         }};
}

void DivisionLayout::show(eng::Engine& engine, eng::Label& question, const std::string& statement) {
    drop(engine);
    if (!dividedBy) return;
    eng::GameObject& layout = engine.instantiate(dividedBy, &question.gameObject());
    clonedividedBy.reset(&layout);
    layout.setLocalPosition(At);
    auto labelOf = [&layout](const char* name) -> eng::Label* {
        eng::GameObject* piece = layout.findChild(name);
        return piece ? piece->getComponent<eng::Label>() : nullptr;
    };
    dividedBy_1.reset(labelOf("1"));
    dividedBy_2.reset(labelOf("2"));
    dividedBy_3.reset(labelOf("3"));
    std::array<std::string, 3> pieces = DividedBy::splitDivision(statement);
    // Under the divisor's line stands the result alone.
    if (pieces[2].rfind('=', 0) == 0) pieces[2].erase(0, 1);
    if (dividedBy_1) dividedBy_1->text = MathText::shown(pieces[0]);
    if (dividedBy_2) dividedBy_2->text = MathText::shown(pieces[1]);
    if (dividedBy_3) dividedBy_3->text = MathText::shown(pieces[2]);
    layout.setLocalScale({1, 1});
}

void DivisionLayout::drop(eng::Engine& engine) {
    if (eng::GameObject* layout = clonedividedBy.get()) engine.destroy(*layout);
    clonedividedBy.reset();
    dividedBy_1.reset();
    dividedBy_2.reset();
    dividedBy_3.reset();
}
