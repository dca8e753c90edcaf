// Level bands of the bubble game: the goal lies above the start in some, below in others.
#include "questions/BubbleQuestionGenerate.h"

BubbleGameModel BubbleQuestionGenerate::GenerateQuestion(int Level, int) {
    const int L = Level;
    BubbleGameModel model;
    if (L >= 90) {
        model.Destination = eng::Random::range(10 * L, 50 * L);
        model.Source = eng::Random::range(-50 * L, 10 * L);
        return model;
    }
    // Levels up to 9, 30 to 39, 50 to 59 and 70 to 79 climb; 10 to 29 and the other decades descend.
    const bool climb = L <= 9 || (L >= 30 && (L / 10) % 2 == 1);
    if (climb) {
        model.Destination = eng::Random::range(10 * L, 50 * L);
        model.Source = eng::Random::range(5 * L, 10 * L);
    } else {
        model.Destination = eng::Random::range(5 * L, 10 * L);
        model.Source = eng::Random::range(10 * L, 50 * L);
    }
    return model;
}
