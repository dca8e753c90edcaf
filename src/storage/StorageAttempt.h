// One way to use the database where a failure must not reach the child: try, and log what
// could not be done and why.
#pragma once
#include <functional>
#include <string>

class StorageAttempt {
public:
    /// Runs `work`. When it throws, logs "<what>: <reason>" as an error and returns false.
    static bool run(const std::string& what, const std::function<void()>& work);
};
