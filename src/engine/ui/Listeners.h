// Listeners of a widget event (value changed, page changed), added at run time and called in order.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args> class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { list_.push_back(std::move(listener)); }
    void removeAllListeners() { list_.clear(); }
    int count() const { return static_cast<int>(list_.size()); }

    /// Calls every listener. One that adds or clears listeners changes the next call, not this one.
    void invoke(Args... args) const {
        auto copy = list_;
        for (auto& f : copy)
            if (f) f(args...);
    }

private:
    std::vector<Listener> list_;
};

} // namespace eng
