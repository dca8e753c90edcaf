// The shared draws of the question generators, all from the engine's seedable random source.
#include "questions/QuestionDraw.h"

#include "engine/Random.h"

namespace {
// Gives the generators their operands and the unknown's place, then fills one of the three forms
// they pass to Write. This helper replaces the first occurrence of a mark and leaves a text
// without it unchanged.
void replace(std::string& text, const std::string& mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
}
} // namespace

// The upper end of range is exclusive, hence the + 1: Draw(1, 4) can return 4.
int QuestionDraw::Draw(int from, int to) { return eng::Random::range(from, to + 1); }

int QuestionDraw::DrawKind(int level) {
    if (level <= 10) return 0;
    return level <= 20 ? Draw(0, 1) : Draw(0, 2);
}

std::string QuestionDraw::Fill(const std::string& format, int first, int second) {
    std::string text = format;
    replace(text, "{0}", std::to_string(first));
    replace(text, "{1}", std::to_string(second));
    return text;
}

void QuestionDraw::Write(QuestionDto& dto, const std::array<Form, 3>& forms, int kind) {
    // Any kind but 0 and 1 maps to 2, which keeps the index inside the array.
    const Form& form = forms[kind == 0 || kind == 1 ? kind : 2];
    dto.Question = Fill(form.format, form.first, form.second);
    dto.Anwers = form.answer;
}
