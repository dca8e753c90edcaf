// Test fixture helper: a fresh data folder and an empty assets folder for one test,
// pointed to by eng::Paths while it lives and removed afterwards.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "storage/RawDatabase.h"

class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "numzo-test-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        root_ = mkdtemp(name.data());
        std::filesystem::create_directories(data());
        std::filesystem::create_directories(assets());
        eng::Paths::setDataDir(data());
        eng::Paths::setAssetDir(assets());
    }
    ~TempDataDir() {
        eng::Paths::setDataDir("");
        eng::Paths::setAssetDir("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    std::string data() const { return root_ + "/data"; }
    std::string assets() const { return root_ + "/assets"; }
    std::string database() const { return data() + "/Numzo.db"; }
    std::string packaged() const { return assets() + "/Numzo.db"; }

    /// Makes the packaged copy: a database built by running `sql`.
    void package(const std::string& sql) const { RawDatabase(packaged()).exec(sql); }

    /// Files of the data folder, by name.
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::string root_;
};
