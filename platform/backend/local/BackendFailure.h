#pragma once
// Thrown inside the local backend to refuse a call; the transaction rolls back and
// the client reports the carried error.
#include <exception>
#include <string>
#include <utility>

#include "platform/backend/PlayFabError.h"

namespace platform::backend {

class BackendFailure : public std::exception {
public:
    explicit BackendFailure(PlayFabError error) : error_(std::move(error)) {}
    BackendFailure(PlayFabErrorCode code, std::string message,
                   std::map<std::string, std::vector<std::string>> details = {})
        : error_(PlayFabError::Make(code, std::move(message), std::move(details))) {}

    const PlayFabError& error() const { return error_; }
    const char* what() const noexcept override { return error_.ErrorMessage.c_str(); }

private:
    PlayFabError error_;
};

}  // namespace platform::backend
