/*
 * Turns events queued between frames into one frame's list and the state read from it.
 * beginFrame() must run before the frame's queries; events pushed later wait for the next call.
 * The down and up flags last one frame, while held state and position carry over.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

void Input::beginFrame() {
    frame_.swap(queue_);
    queue_.clear();
    // A press and release in the same frame leave both flags true and held_ false, so a quick tap
    // is not lost.
    down_ = up_ = false;
    for (const InputEvent& e : frame_) {
        switch (e.type) {
        case InputEvent::Type::PointerDown:
            down_ = held_ = true;
            position_ = e.position;
            break;
        case InputEvent::Type::PointerUp:
            up_ = true;
            held_ = false;
            position_ = e.position;
            break;
        case InputEvent::Type::PointerMove: position_ = e.position; break;
        case InputEvent::Type::KeyDown:
            if (!keyHeld(e.key)) held_keys_.push_back(e.key);
            break;
        case InputEvent::Type::KeyUp:
            held_keys_.erase(std::remove(held_keys_.begin(), held_keys_.end(), e.key), held_keys_.end());
            break;
        }
    }
}

bool Input::keyDown(Key k) const {
    return std::any_of(frame_.begin(), frame_.end(),
                       [k](const InputEvent& e) { return e.type == InputEvent::Type::KeyDown && e.key == k; });
}

bool Input::keyHeld(Key k) const { return std::find(held_keys_.begin(), held_keys_.end(), k) != held_keys_.end(); }

} // namespace eng
