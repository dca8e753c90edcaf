/*
 * Checks an address, logs it, and passes it to the interceptor if one is set, otherwise to SDL.
 */
#include "engine/platform/WebLink.h"

#include <SDL.h>

#include "engine/Log.h"

namespace eng {
namespace {
std::function<void(const std::string&)>& interceptor() {
    static std::function<void(const std::string&)> f;
    return f;
}
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
} // namespace

void WebLink::setInterceptor(std::function<void(const std::string&)> f) { interceptor() = std::move(f); }

void WebLink::open(const std::string& url) {
    const bool web = (startsWith(url, "https://") && url.size() > 8) || (startsWith(url, "http://") && url.size() > 7);
    if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
        Log::error("Not a web address, not opened: " + url);
        return;
    }
    Log::info("Opening web address " + url);
    if (interceptor()) {
        interceptor()(url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::error("Cannot open web address " + url + ": " + SDL_GetError());
}

} // namespace eng
