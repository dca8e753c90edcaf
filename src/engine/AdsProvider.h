// Local ads provider (placeholder).
#pragma once

namespace eng {
class Engine;
class AdsProvider {
public:
    explicit AdsProvider(Engine&) {}
};
} // namespace eng
