#include "engine/Component.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define NUMZO_HAVE_CXXABI 1
#endif

namespace eng {

Engine& Component::engine() const { return object_->engine(); }

std::string Component::typeName() const {
    std::string name = typeid(*this).name();
#ifdef NUMZO_HAVE_CXXABI
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free; on failure the raw typeid name
    // stays. The cut below turns "eng::Button" into "Button".
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) name = demangled.get();
#endif
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

void Component::startRoutine(Routine routine) { object_->host().startRoutine(this, std::move(routine)); }

void Component::stopAllRoutines() { object_->host().dropRoutines(this); }

} // namespace eng
