// Opens web addresses (a store page) with the system's browser; tests capture them instead.
#pragma once
#include <functional>
#include <string>

namespace eng {

class WebLink {
public:
    /// Opens `url` with the system and logs it. Only "https://" and "http://" addresses are
    /// handed on; anything else logs one line and is ignored.
    static void open(const std::string& url);
    /// While set, valid addresses go to `interceptor` instead of the system; empty restores.
    static void setInterceptor(std::function<void(const std::string&)> interceptor);
};

} // namespace eng
