// The score counter as screens use it: stored total score, the level run's score, the score label.
#pragma once

class IScore {
public:
    virtual ~IScore() = default;
    virtual int GetDB() = 0;
    virtual bool SetDB(int earnScore) = 0;
    virtual int GetMemory() = 0;
    virtual bool SetMemory(int earnScore) = 0;
    virtual void WriteTexts(int score) = 0;
};
