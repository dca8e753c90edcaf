// The main menu's notice that progress is not being kept: a soft pill near the bottom edge.
#pragma once

namespace eng {
class GameObject;
}

class ProgressNoticeLayout {
public:
    /// Adds the hidden notice and the controller that shows it to `canvas`.
    static void build(eng::GameObject& canvas);
};
