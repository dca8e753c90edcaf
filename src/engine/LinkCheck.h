// The once-per-start check of a component's scene links: each missing one is logged by name,
// so a wiring fault is loud instead of hiding behind a quiet early return.
#pragma once
#include <vector>

namespace eng {

class Component;

class LinkCheck {
public:
    explicit LinkCheck(const Component& owner) : owner_(owner) {}

    /// Logs "<Type> on '<path>': no <name> linked" when `link` is empty: a null pointer, a
    /// Ref whose object is gone, a template without a builder, an empty list, or false.
    template <class T> LinkCheck& need(const char* name, const T& link) {
        if (!present(link)) missing(name);
        return *this;
    }
    /// Every link asked for so far is there.
    bool ok() const { return ok_; }

private:
    template <class T> static bool present(const T& link) { return static_cast<bool>(link); }
    template <class T> static bool present(const std::vector<T>& list) { return !list.empty(); }
    void missing(const char* name);

    const Component& owner_;
    bool ok_ = true;
};

} // namespace eng
