// Trying a database call and logging its failure.
#include "storage/StorageAttempt.h"

#include <exception>

#include "engine/Log.h"

bool StorageAttempt::run(const std::string& what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        eng::Log::error(what + ": " + e.what());
        return false;
    }
}
