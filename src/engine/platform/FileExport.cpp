#include "engine/platform/FileExport.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlainFile.h"

namespace eng {

bool FileExport::write(const std::string& path, const std::string& bytes, std::string& why) {
    // Written beside the file and renamed over it, so a reader never finds half of it.
    const std::string partial = path + ".part";
    const int fd = PlainFile::createFresh(partial);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    ::close(fd);
    if (!error && std::rename(partial.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        why = std::strerror(error);
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> FileExport::save(const std::string& name, const std::string& bytes,
                                            const std::string& mimeType) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            const blob = new Blob([HEAPU8.slice($0, $0 + $1)], {type : UTF8ToString($3)});
            const link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = UTF8ToString($2);
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        },
        bytes.data(), bytes.size(), name.c_str(), mimeType.c_str());
    Log::info("Offered " + name + " as a download");
    return name;
#else
    (void)mimeType;
    const std::string path = Paths::data(name);
    std::string why;
    if (!write(path, bytes, why)) {
        Log::error("Cannot write " + path + ": " + why);
        return std::nullopt;
    }
    Log::info("Wrote " + path);
    return path;
#endif
}

} // namespace eng
