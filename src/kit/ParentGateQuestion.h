// The grown-up's question of the parent gate: a multiplication of two numbers from 3 to 9,
// written in Turkish words ("Yedi kere sekiz kaç eder?"), so a child who reads digits but not
// yet words cannot answer it by chance or by counting.
#pragma once
#include <string>

class ParentGateQuestion {
public:
    static constexpr int kSmallest = 3, kLargest = 9;

    /// A question drawn through the engine's random source, never the same pair as `previous`.
    static ParentGateQuestion Draw(const ParentGateQuestion* previous = nullptr);
    /// The question for `a` times `b` (each kSmallest to kLargest).
    ParentGateQuestion(int a, int b) : a_(a), b_(b) {}

    /// What the gate shows.
    std::string text() const;
    int answer() const { return a_ * b_; }
    /// Digits an answer can have at most.
    static constexpr int kAnswerDigits = 2;

    /// The Turkish word of 1 to 9 ("bir" ... "dokuz").
    static std::string Word(int n);

    bool operator==(const ParentGateQuestion&) const = default;

private:
    int a_, b_;
};
