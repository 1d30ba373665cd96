#pragma once
// The error record of a failed backend call: HTTP code and status, the backend's
// error name, its message and per-field details.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::backend {

enum class PlayFabErrorCode {
    Unknown,
    ConnectionError,
    InternalServerError,
    InvalidParams,
    NotAuthenticated,
    AccountNotFound,
    InvalidVirtualCurrency,
    InsufficientFunds,
    ItemNotFound,
    NoRemainingUses,
    CloudScriptNotFound,
    NotAuthorized,
};

std::string_view ErrorName(PlayFabErrorCode code);

struct PlayFabError {
    int HttpCode = 0;
    std::string HttpStatus{};
    PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
    std::string ErrorMessage{};
    std::map<std::string, std::vector<std::string>> ErrorDetails{};

    // An error with the HTTP code and status that go with its kind.
    static PlayFabError Make(PlayFabErrorCode code, std::string message,
                             std::map<std::string, std::vector<std::string>> details = {});

    std::string_view ErrorName() const { return backend::ErrorName(Error); }
    // The message followed by one line per detail: "key: value; value".
    std::string GenerateErrorReport() const;
};

}  // namespace platform::backend
