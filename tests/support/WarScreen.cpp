/*
 * Reads the question and four answers from a dump, giving nothing unless the war game is the
 * active scene and its card is active. A card with text gives the question directly; an empty one
 * is read from the three labels of its division layout.
 */
#include "support/WarScreen.h"

#include "support/QuestionSolver.h"
#include "support/RunGame.h"

namespace {
const nlohmann::json* child(const nlohmann::json& object, const std::string& name) {
    for (const auto& c : object["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}
} // namespace

std::optional<WarScreen> WarScreen::read(const nlohmann::json& dump) {
    if (dump.value("activeScene", "") != "WarGame") return std::nullopt;
    const nlohmann::json* card = findInDump(dump, "TextQuestion");
    if (!card || !card->value("active", false)) return std::nullopt;
    WarScreen s;
    s.question = card->value("text", "");
    if (s.question.empty()) {
        const nlohmann::json* layout = child(*card, "dividedBy");
        if (!layout) return std::nullopt;
        const nlohmann::json *a = child(*layout, "1"), *b = child(*layout, "2"), *c = child(*layout, "3");
        if (!a || !b || !c) return std::nullopt;
        s.question = QuestionSolver::fromDivision(a->value("text", ""), b->value("text", ""), c->value("text", ""));
        s.division = true;
        // Pieces without a mark, such as 12/3=4, ask nothing and count as no question.
        if (s.question.find('?') == std::string::npos) return std::nullopt;
    }
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json* o = findInDump(dump, "Options" + std::to_string(i));
        // A missing label is stored as empty text, which the check below turns into no screen at
        // all.
        s.options.push_back(o ? o->value("text", "") : "");
    }
    for (const auto& o : s.options)
        if (o.empty()) return std::nullopt;
    return s;
}
