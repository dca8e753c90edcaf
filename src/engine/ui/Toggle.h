// An on/off switch: a rounded track (green when on, grey when off) with a round knob; a tap flips it.
#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"

namespace eng {

/// Drawn in its own rect: a pill-shaped track with the knob at the right end when on.
/// The knob slides over `slideSeconds` of unscaled time after a tap or setIsOn.
class Toggle : public Graphic {
public:
    bool interactable = true;
    /// Called with the new state when it changes through setIsOn or a tap.
    Listeners<bool> onValueChanged;

    Color onColor = Color::hex(0x5CCB5F);
    Color offColor = Color::hex(0xC3CAD3);
    Color knobColor = Color::hex(0xFFFFFF);
    float slideSeconds = 0.15f;

    bool isOn() const { return on_; }
    /// Sets the state and notifies the listeners if it changed.
    void setIsOn(bool on);
    /// Sets the state without notifying anyone (for restoring saved settings); no slide.
    void setIsOnWithoutNotify(bool on);
    /// 0 (off) .. 1 (on): where the knob is drawn now.
    float knobPosition() const { return knob_; }

    void update() override;
    void draw(Renderer& renderer, const Rect& rect, float alpha) override;

    bool handlesPointer() const override { return true; }
    void onPointerClick(const PointerEvent&) override;

private:
    bool on_ = false;
    float knob_ = 0;
};

} // namespace eng
