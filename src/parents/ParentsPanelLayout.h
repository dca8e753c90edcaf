// Layout of the parents' view: a full-screen card over the main menu with the tabs "Özet" and
// "Oyunlar", the week's line, two charts of the last 30 days, the questions most often wrong,
// levels and stars per game and operation, and the export and close buttons.
#pragma once

namespace eng {
class GameObject;
}
class ParentsController;

class ParentsPanelLayout {
public:
    /// "ParentsPanel" (hidden) over `canvas`, wired to a ParentsController on an object of its own.
    static ParentsController& build(eng::GameObject& canvas);
};
