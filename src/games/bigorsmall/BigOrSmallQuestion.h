// One question of the balance game: two different weights, one of them hidden, and the two
// numbers offered for the hidden one: the weight itself and one that would tip the lever the
// other way, each on either button by chance.
#pragma once
#include <array>
#include <string>

struct BigOrSmallQuestion {
    int Weight_1 = 0;
    int Weight_2 = 1;
    /// The side whose weight is hidden: 0 the first weight, 1 the second.
    int hidden = 0;
    /// The wrong option: lighter than the shown weight when the hidden one is heavier, and
    /// heavier than both together when it is lighter.
    int wrong = 0;
    /// The button that shows the right answer, 0 or 1; drawn apart from the hidden side, so the
    /// pan with the "?" never tells which button is right.
    int rightButton = 0;

    /// Weights from 0 to the level's heaviest (BigOrSmallLevels), drawn again until they differ;
    /// the hidden side and the right answer's button 50/50 each.
    static BigOrSmallQuestion Draw(int level);
    /// A wrong option for `hiddenWeight` beside `shownWeight`: 0 to shown - 1 (0 when shown is
    /// 0) when the hidden one is heavier, hidden + shown + 2 to hidden + shown + 99 when lighter.
    static int Wrong(int hiddenWeight, int shownWeight);

    /// The right answer: the hidden weight.
    int anwers() const { return hidden == 0 ? Weight_1 : Weight_2; }
    /// What answer button `index` shows.
    int option(int index) const { return index == rightButton ? anwers() : wrong; }
    /// What the label of weight `side` (0 or 1) shows: the number, or "?" when hidden.
    std::string weightText(int side) const;
};
