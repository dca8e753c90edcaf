// Pointer callbacks (down, up, exit) added at run time to any widget.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace eng {

// Stores callbacks tagged with a pointer event type and, when such an event arrives, runs those
// with the matching tag in the order they were added.
class EventTrigger : public Component {
public:
    enum class Type { PointerDown, PointerUp, PointerExit, PointerClick };
    void add(Type type, std::function<void()> callback) { entries_.push_back({type, std::move(callback)}); }

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent&) override { fire(Type::PointerDown); }
    void onPointerUp(const PointerEvent&) override { fire(Type::PointerUp); }
    void onPointerExit(const PointerEvent&) override { fire(Type::PointerExit); }
    void onPointerClick(const PointerEvent&) override { fire(Type::PointerClick); }

private:
    void fire(Type t) {
        // Iterating over a copy lets a callback call add() without invalidating the loop; an entry
        // added that way first runs on the next event.
        auto copy = entries_;
        for (auto& e : copy)
            if (e.type == t) e.callback();
    }
    struct Entry {
        Type type;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
};

} // namespace eng
