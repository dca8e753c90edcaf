// A horizontal slider: a rounded track with a filled part and a big round handle; pressing or
// dragging on it sets the value from the pointer's x.
#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"

namespace eng {

class RectTransform;

/// Builds its art as children: "Background" (the track) and "Slide Area" holding "Fill" and
/// "Handle". The slider itself draws nothing; its whole rect takes pointer hits. It handles
/// drags itself, so a scroll view around it does not take them.
class Slider : public Graphic {
public:
    Slider() { color = Color{0, 0, 0, 0}; }

    /// Range of the value; changing it re-clamps what `value()` reads.
    float minValue = 0;
    float maxValue = 1;
    /// Rounds the value to whole numbers.
    bool wholeNumbers = false;
    bool interactable = true;
    /// Called with the new value when it changes through setValue or the pointer.
    Listeners<float> onValueChanged;

    /// Look, canvas pixels and colours (applied whenever the slider is drawn).
    float handleSize = 120;
    float trackHeight = 48;
    Color trackColor = Color::hex(0xE2EAF3);
    Color fillColor = Color::hex(0x4FC3F7);
    Color handleColor = Color::hex(0xFFFFFF);
    Color handleRingColor = Color::hex(0x1E9BE0);

    /// The value, clamped to the range (and rounded with `wholeNumbers`).
    float value() const { return clampValue(value_); }
    /// Sets the value (clamped) and notifies the listeners if it changed.
    void setValue(float v);
    /// Sets the value (clamped) without notifying anyone (for restoring saved settings).
    void setValueWithoutNotify(float v);
    /// 0..1 position of the value within the range.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    GameObject* background();
    GameObject* fill();
    GameObject* handle();

    void awake() override { build(); }
    void draw(Renderer& renderer, const Rect& rect, float alpha) override;

    bool handlesPointer() const override { return true; }
    bool handlesDrag() const override { return true; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    float clampValue(float v) const;
    void build();
    /// Places and paints the children for the current value and look.
    void refresh();
    void follow(Vec2 canvasPoint);

    float value_ = 0;
    bool built_ = false;
    bool pressed_ = false;
    Ref<GameObject> background_, area_, fill_, handle_;
};

} // namespace eng
