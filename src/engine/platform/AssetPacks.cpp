#include "engine/platform/AssetPacks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

bool AssetPacks::ready(const std::string& scene) {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return Module.numzoPackReady ? Module.numzoPackReady(UTF8ToString($0)) : 1; }, scene.c_str()) != 0;
#else
    (void)scene;
    return true;
#endif
}

} // namespace eng
