// Integer and float preferences by key (placeholder until the preferences store lands).
#pragma once

namespace eng {
class Preferences {};
} // namespace eng
