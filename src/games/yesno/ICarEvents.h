// What the car tells the game that drives it, as it meets the road's objects. The game decides
// what each one means for the run; the car only reports.
#pragma once

class ICarEvents {
public:
    virtual ~ICarEvents() = default;
    virtual void CoinTaken() = 0;
    /// The car passed a question sign.
    virtual void QuestionReached() = 0;
    virtual void FinishReached() = 0;
    /// The car hit an obstacle, or a lock without a key, and is gone.
    virtual void Crashed() = 0;
};
