// What a war-game figure offers its health keeper: its starting health, the health left, and
// what happens when none is left.
#pragma once

class IHealBar {
public:
    virtual ~IHealBar() = default;
    /// The health the figure starts with.
    virtual int FullHeal() const = 0;
    virtual void FullHeal(int value) = 0;
    /// The health left after the latest hit; 0 until the first hit.
    virtual int InstantHeal() const = 0;
    virtual void InstantHeal(int value) = 0;
    /// The figure has no health left.
    virtual void Destroy() = 0;
};
