// The local time stamp in the names of files kept aside ("Numzo.unreadable-20270102-154410.db"),
// so a parent sees when each was put there and two never share a name within a second's writes.
#pragma once
#include <ctime>
#include <string>

inline std::string asideStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
