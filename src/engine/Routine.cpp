#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the failure goes to the log, never to the child.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::error("Routine failed");
    }
}

} // namespace eng
