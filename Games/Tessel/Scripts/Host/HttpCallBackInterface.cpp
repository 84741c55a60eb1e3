#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"

#include "Platform/Base/Log.h"

void HttpCallBackInterface::onSuccess(const std::string& result) {
    Platform::Log::Info("Received resul from Android: " +
                        Platform::Log::Excerpt(result, LoggedReplyBytes));
    if (successCallBack) {
        successCallBack(result);
    }
}

void HttpCallBackInterface::onFailure(int statusCode, const std::string& errorMessage) {
    Platform::Log::Info("Received resul from Android err: " +
                        Platform::Log::Excerpt(errorMessage, LoggedReplyBytes));
    if (failureCallBack) {
        failureCallBack(statusCode, errorMessage);
    }
}
