// A file handed to the user: on the desktop written into the data folder (made fresh, never
// through a link, put in place whole), in the browser offered as a download.
#pragma once
#include <optional>
#include <string>

namespace eng {

class FileExport {
public:
    /// Hands `bytes` over as `name` (a plain file name); where it went (the file's path, or the
    /// name of the download), or nothing when it could not be written (logged).
    static std::optional<std::string> save(const std::string& name, const std::string& bytes,
                                           const std::string& mimeType);
    /// Writes `bytes` to `path` whole; false, with the reason in `why`, when it cannot.
    static bool write(const std::string& path, const std::string& bytes, std::string& why);
};

} // namespace eng
