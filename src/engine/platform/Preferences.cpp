#include "engine/platform/Preferences.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// The shortest decimal that reads back as the same float, so the file shows -45.3, not
// -45.29999923706055.
double shortestDouble(float f) {
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    return std::strtod(buf, nullptr);
}

int toInt(double d) {
    if (d != d) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

} // namespace

void Preferences::ensureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    file_ = Paths::data("prefs.json");
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;

    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (in.bad() || doc.is_discarded() || !doc.is_object()) {
        // Keep the broken file for a look later instead of overwriting it on the next save.
        const std::string aside = file_ + ".corrupt";
        fs::rename(file_, aside, ec);
        Log::error("Preferences file " + file_ + " is corrupt; starting with empty preferences" +
                   (ec ? " (could not move it aside: " + ec.message() + ")" : " (kept as " + aside + ")"));
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer())
            values_[key] = toInt(value.get<double>());
        else if (value.is_number_float())
            values_[key] = value.get<float>();
    }
}

bool Preferences::hasKey(const std::string& key) const {
    ensureLoaded();
    return values_.count(key) > 0;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    return toInt(std::get<float>(it->second));
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return static_cast<float>(std::get<int>(it->second));
}

void Preferences::setInt(const std::string& key, int value) {
    ensureLoaded();
    values_[key] = value;
}

void Preferences::setFloat(const std::string& key, float value) {
    ensureLoaded();
    values_[key] = value;
}

void Preferences::deleteKey(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

bool Preferences::save() {
    ensureLoaded();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            doc[key] = shortestDouble(std::get<float>(value));
    }
    const std::string temp = file_ + ".tmp";
    std::string problem;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out << doc.dump(2) << '\n';
        out.close();
        if (!out) problem = "cannot write " + temp;
    }
    std::error_code ec;
    if (problem.empty()) {
        fs::rename(temp, file_, ec);
        if (ec) problem = ec.message();
    }
    if (problem.empty()) return true;
    fs::remove(temp, ec);
    Log::error("Cannot save preferences to " + file_ + ": " + problem);
    return false;
}

} // namespace eng
