// Runs a component's hook so that an exception from it is logged with the component's and the
// hook's names instead of ending the game.
#pragma once
#include <exception>

namespace eng {

class Component;

class HookGuard {
public:
    /// Runs `f` for `c`'s `hook`; `c` may be null (the engine's own work).
    template <class F> static void run(const Component* c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            report(c, hook, e.what());
        } catch (...) {
            report(c, hook, "unknown error");
        }
    }
    /// Logs one error line: "Button on Scene/Root/Ok: start failed: what".
    static void report(const Component* c, const char* hook, const char* what);
};

} // namespace eng
