// Drawing the weights, the hidden side and the wrong option of a balance question.
#include "games/bigorsmall/BigOrSmallQuestion.h"

#include "engine/Random.h"
#include "games/bigorsmall/BigOrSmallLevels.h"

BigOrSmallQuestion BigOrSmallQuestion::Draw(int level) {
    BigOrSmallQuestion q;
    const int heaviest = BigOrSmallLevels::heaviest(level);
    do {
        q.Weight_1 = eng::Random::range(0, heaviest + 1);
        q.Weight_2 = eng::Random::range(0, heaviest + 1);
    } while (q.Weight_1 == q.Weight_2);
    q.hidden = eng::Random::range(0, 2);
    const int shown = q.hidden == 0 ? q.Weight_2 : q.Weight_1;
    q.wrong = Wrong(q.anwers(), shown);
    q.rightButton = eng::Random::range(0, 2);
    return q;
}

int BigOrSmallQuestion::Wrong(int hiddenWeight, int shownWeight) {
    // The empty range of a shown 0 gives 0.
    if (hiddenWeight > shownWeight) return eng::Random::range(0, shownWeight);
    const int both = hiddenWeight + shownWeight;
    return eng::Random::range(both + 2, both + 100);
}

std::string BigOrSmallQuestion::weightText(int side) const {
    if (side == hidden) return "?";
    return std::to_string(side == 0 ? Weight_1 : Weight_2);
}
