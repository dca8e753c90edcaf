// The log line of a missing link.
#include "engine/LinkCheck.h"

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace eng {

void LinkCheck::missing(const char* name) {
    ok_ = false;
    Log::error(owner_.typeName() + " on '" + owner_.gameObject().path() + "': no " + name + " linked");
}

} // namespace eng
