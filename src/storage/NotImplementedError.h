// Failure of a repository operation that the record type does not support.
#pragma once
#include <stdexcept>
#include <string>

class NotImplementedError : public std::logic_error {
public:
    /// `operation` names the call, for example "UserInfoService.List".
    explicit NotImplementedError(const std::string& operation)
        : std::logic_error(operation + " is not implemented") {}
};
