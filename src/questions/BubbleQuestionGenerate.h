// Start and goal numbers of the bubble game, from alternating level bands.
#pragma once
#include "questions/BaseQuestion.h"
#include "questions/BubbleGameModel.h"

class BubbleQuestionGenerate : public BaseQuestion<BubbleGameModel> {
public:
    /// One number from 10·L to 50·L - 1 (big) and the other from 5·L to 10·L - 1
    /// (small); the bands of ten levels decide which is the goal. From level 90 the start
    /// comes from -50·L to 10·L - 1. Start and goal never meet. `MaxLevel` is not used.
    BubbleGameModel GenerateQuestion(int Level, int MaxLevel) override;
};
