// The count-match draw: kinds, pictures and options, in the order the draws are made.
#include "games/countmatch/CountMatchQuestion.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "games/countmatch/CountMatchLevels.h"

using eng::Random;

namespace {
// Draws a question from a level number: the level sets how many kinds and pictures there are, the
// pictures are dealt out among the kinds at random, and the options are made from the resulting
// counts. The options must come last, because the true one copies a final count and the wrong ones
// are drawn around it.
constexpr int kOptions = 4;
constexpr int kMostPictures = 20;

bool usedBefore(const std::vector<ImageAnwers>& used, int number) {
    return std::any_of(used.begin(), used.end(), [number](const ImageAnwers& u) { return u.QuestionAnwers == number; });
}

/// Uniform shuffle: each place takes one of the entries not placed yet.
void shuffle(std::vector<std::string>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[Random::range(0, i + 1)]);
}
} // namespace

int CountMatchQuestion::Kinds(int level, int kindsAvailable) {
    return std::clamp(CountMatchLevels::at(level).kinds, 1, std::max(1, kindsAvailable));
}

std::pair<int, int> CountMatchQuestion::PictureRange(int level) {
    return {CountMatchLevels::fewestPictures(level),
            std::clamp(CountMatchLevels::mostPictures(level) + 1, 1, kMostPictures)};
}

std::pair<int, int> CountMatchQuestion::WrongRange(int count) {
    // Both ranges hold six numbers, none below 1: count 5 gives 2 to 7, and count 2 also gives 2
    // to 7.
    return count > 3 ? std::pair{count - 3, count + 3} : std::pair{count, count + 6};
}

CountMatchQuestion CountMatchQuestion::Draw(int level, std::vector<std::string> sprites) {
    CountMatchQuestion q;
    if (sprites.empty()) return q;
    const int kinds = Kinds(level, static_cast<int>(sprites.size()));
    const auto [fewest, pastMost] = PictureRange(level);
    const int pictures = Random::range(fewest, pastMost);

    // Works on the by-value copy, so the caller's list keeps its order. Taking the first entries
    // afterwards gives kinds without repeats.
    shuffle(sprites);
    std::vector<ImageAnwers> drawn(kinds);
    for (int k = 0; k < kinds; ++k) {
        drawn[k].Index = k;
        drawn[k].Img = sprites[k];
    }
    for (int i = 0; i < pictures; ++i) {
        // A kind may get no picture at all; it is left out below, so no option asks about a kind
        // that is not shown.
        ImageAnwers& kind = drawn[Random::range(0, kinds)];
        q.pictures.push_back(kind.Img);
        kind.AddCount();
    }
    for (const ImageAnwers& kind : drawn)
        if (kind.Count > 0) q.imageAnwers.push_back(kind);
    if (q.imageAnwers.empty()) return q;

    q.right = Random::range(0, kOptions);
    for (int j = 0; j < kOptions; ++j) {
        // Several options may take the same kind; their numbers still differ from its true count.
        ImageAnwers& kind = q.imageAnwers[Random::range(0, static_cast<int>(q.imageAnwers.size()))];
        if (j == q.right) {
            q.options[j] = {kind.Img, kind.Count};
            continue;
        }
        // Five numbers besides the count and at most two taken before: this always ends.
        const auto [from, to] = WrongRange(kind.Count);
        int x = 0;
        do x = Random::range(from, to);
        while (x == kind.Count || usedBefore(q.questionDtos, x));
        ImageAnwers offered;
        offered.Index = j;
        offered.QuestionAnwers = x;
        q.questionDtos.push_back(offered);
        kind.QuestionAnwers = x;
        q.options[j] = {kind.Img, x};
    }
    return q;
}
