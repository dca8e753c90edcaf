#include "engine/HookGuard.h"

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"

namespace eng {

void HookGuard::report(const Component* c, const char* hook, const char* what) {
    std::string who = c ? c->typeName() + " on " + c->gameObject().path() : std::string("engine");
    Log::error(who + ": " + hook + " failed: " + what);
}

} // namespace eng
