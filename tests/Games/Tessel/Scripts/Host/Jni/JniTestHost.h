#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Host/Jni/JniHost.h"

namespace TesselGame::Testing {

// The JDK's VM with the engine's and the tests' Java classes, made once: a process can hold only
// one. -Xcheck:jni makes the VM report every misuse of JNI.
inline JavaVM* TestVm() {
    static JavaVM* vm = [] {
        std::string classPath = "-Djava.class.path=" TESSEL_JAVA_CLASS_PATH;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_6, 2, options, JNI_FALSE};
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            throw std::runtime_error("the Java VM did not start");
        }
        return made;
    }();
    return vm;
}

// Runs a static void method of the tests' activity class ("install", "uninstall").
inline void RunTestActivity(const char* staticMethod) {
    JNIEnv* env = JniThread::Env(TestVm());
    LocalRef<jclass> type(env, env->FindClass("com/tessel/test/TestActivity"));
    JniError::ThrowIfPending(env, "finding TestActivity");
    const jmethodID method = env->GetStaticMethodID(type.get(), staticMethod, "()V");
    JniError::ThrowIfPending(env, "finding TestActivity." + std::string(staticMethod));
    env->CallStaticVoidMethod(type.get(), method);
    JniError::ThrowIfPending(env, "TestActivity." + std::string(staticMethod));
}

// Waits for something a thread of the host does; false after ten seconds.
inline bool WaitUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A fresh Java test activity in the player's field and a JniHost on it as the bridge's activity,
// while it lives.
class ScopedJniHost {
public:
    ScopedJniHost() {
        RunTestActivity("install");
        host = std::make_shared<JniHost>(TestVm());
        HostActivity::SetCurrentActivity(host);
        BridgeObjc::Reset();
    }
    ~ScopedJniHost() {
        HostActivity::SetCurrentActivity(nullptr);
        BridgeObjc::Reset();
    }
    ScopedJniHost(const ScopedJniHost&) = delete;
    ScopedJniHost& operator=(const ScopedJniHost&) = delete;

    // The activity's journal of host calls, one a line.
    std::string Journal() { return host->Call<std::string>("journal", {}); }
    bool Noted(const std::string& line) {
        return ("\n" + Journal() + "\n").find("\n" + line + "\n") != std::string::npos;
    }
    // Waits for a line of the journal that a thread of the host may still have to write.
    bool JournalHas(const std::string& line) {
        return WaitUntil([&] { return Noted(line); });
    }

    std::shared_ptr<JniHost> host;
};

class JniHostTest : public ::testing::Test {
protected:
    std::string Journal() { return jni.Journal(); }
    bool JournalHas(const std::string& line) { return jni.JournalHas(line); }

    ScopedJniHost jni;
    std::shared_ptr<JniHost>& host = jni.host;
};

}  // namespace TesselGame::Testing
