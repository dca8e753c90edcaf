// Analytics event logger (placeholder).
#pragma once

namespace eng {
class Analytics {};
} // namespace eng
