#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Base/Log.h"

namespace {

// A reply's lines show its start and its length; the handlers still get all of it.
TEST(HttpCallBackInterface, ItsLinesShowTheStartOfALongReplyAndTheHandlersAllOfIt) {
    const std::string reply(1000, 'r');
    std::string handled;
    std::string failed;
    HttpCallBackInterface proxy;
    proxy.successCallBack = [&](const std::string& result) { handled = result; };
    proxy.failureCallBack = [&](int, const std::string& error) { failed = error; };
    Platform::LogCapture log;
    proxy.onSuccess(reply);
    proxy.onFailure(500, reply);
    const std::string shown =
        std::string(HttpCallBackInterface::LoggedReplyBytes, 'r') + "… (1000 bytes)";
    EXPECT_TRUE(log.Contains("Received resul from Android: " + shown));
    EXPECT_TRUE(log.Contains("Received resul from Android err: " + shown));
    EXPECT_EQ(handled, reply);
    EXPECT_EQ(failed, reply);
}

}  // namespace
