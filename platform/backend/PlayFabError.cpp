#include "platform/backend/PlayFabError.h"

namespace platform::backend {

std::string_view ErrorName(PlayFabErrorCode code) {
    switch (code) {
        case PlayFabErrorCode::Unknown: return "Unknown";
        case PlayFabErrorCode::ConnectionError: return "ConnectionError";
        case PlayFabErrorCode::InternalServerError: return "InternalServerError";
        case PlayFabErrorCode::InvalidParams: return "InvalidParams";
        case PlayFabErrorCode::NotAuthenticated: return "NotAuthenticated";
        case PlayFabErrorCode::AccountNotFound: return "AccountNotFound";
        case PlayFabErrorCode::InvalidVirtualCurrency: return "InvalidVirtualCurrency";
        case PlayFabErrorCode::InsufficientFunds: return "InsufficientFunds";
        case PlayFabErrorCode::ItemNotFound: return "ItemNotFound";
        case PlayFabErrorCode::NoRemainingUses: return "NoRemainingUses";
        case PlayFabErrorCode::CloudScriptNotFound: return "CloudScriptNotFound";
        case PlayFabErrorCode::NotAuthorized: return "NotAuthorized";
    }
    return "Unknown";
}

PlayFabError PlayFabError::Make(PlayFabErrorCode code, std::string message,
                                std::map<std::string, std::vector<std::string>> details) {
    PlayFabError error;
    error.Error = code;
    error.ErrorMessage = std::move(message);
    error.ErrorDetails = std::move(details);
    switch (code) {
        case PlayFabErrorCode::ConnectionError: error.HttpCode = 0; break;
        case PlayFabErrorCode::NotAuthenticated:
            error.HttpCode = 401;
            error.HttpStatus = "Unauthorized";
            break;
        case PlayFabErrorCode::NotAuthorized:
            error.HttpCode = 403;
            error.HttpStatus = "Forbidden";
            break;
        case PlayFabErrorCode::Unknown:
        case PlayFabErrorCode::InternalServerError:
            error.HttpCode = 500;
            error.HttpStatus = "InternalServerError";
            break;
        default:
            error.HttpCode = 400;
            error.HttpStatus = "BadRequest";
            break;
    }
    return error;
}

std::string PlayFabError::GenerateErrorReport() const {
    std::string report = ErrorMessage;
    for (const auto& [key, values] : ErrorDetails) {
        report += "\n";
        report += key;
        report += ":";
        for (size_t i = 0; i < values.size(); ++i) {
            report += i == 0 ? " " : "; ";
            report += values[i];
        }
    }
    return report;
}

}  // namespace platform::backend
