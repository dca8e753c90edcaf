// The coin counter as screens use it: stored gold, the level run's coins, the coin label.
#pragma once

class ICoin {
public:
    virtual ~ICoin() = default;
    /// The stored gold of the user row.
    virtual int GetDB() = 0;
    /// Adds `earnCoin` (may be negative) to the stored gold and to the play state's copy.
    virtual bool SetDB(int earnCoin) = 0;
    /// The coins of the current level run.
    virtual int GetMemory() = 0;
    virtual bool SetMemory(int earnCoin) = 0;
    virtual void WriteTexts(int coin) = 0;
    /// Counts the label up by `lastCoin`, one coin per step, from the next frame on.
    virtual void CoinEffect(int lastCoin) = 0;
};
