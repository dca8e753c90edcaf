// Software drawing puts a picture on whole target pixels, cutting the fraction off: a picture
// moved or grown by less than that shows the same pixels. Placed on the pixel it lands on, it
// is recorded the same too, and so marks nothing to draw again.
#pragma once
#include "engine/Math.h"

namespace eng {

class Renderer;

class PixelSnap {
public:
    /// `dst` (canvas) with its corner in the middle of the target pixel it starts on, and, when
    /// `upright` (neither turned nor mirrored: drawn at its whole-pixel size), its size in the
    /// middle of the whole pixels it spans. Unchanged unless drawing is in software.
    static Rect picture(const Renderer& renderer, const Rect& dst, bool upright);
};

} // namespace eng
