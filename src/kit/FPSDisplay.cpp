/*
 * Smooths the real frame time in update() and draws it as text in onGUI(), with sizes taken from
 * the screen height.
 */
#include "kit/FPSDisplay.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/debug/Gui.h"

// Moves a tenth of the way to the new frame time: from 0, a 20 ms frame gives 2 ms.
void FPSDisplay::update() { deltaTime += (engine().time().unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::Text(float seconds) {
    // Avoids dividing by zero before the first frame.
    const float fps = seconds > 0 ? 1.0f / seconds : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", seconds * 1000.0f, fps);
    return text;
}

void FPSDisplay::onGUI(eng::Gui& gui) {
    const int w = gui.screenWidth();
    const int h = gui.screenHeight();
    const eng::Rect rect{0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)};
    gui.label(rect, Text(deltaTime), static_cast<float>(h * 4 / 100), eng::Color{0, 0, 128, 255});
}
