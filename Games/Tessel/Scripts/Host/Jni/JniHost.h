#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "Games/Tessel/Scripts/Host/HostActivity.h"
#include "Games/Tessel/Scripts/Host/Jni/JavaMap.h"
#include "Games/Tessel/Scripts/Host/Jni/JniCallbackProxy.h"
#include "Games/Tessel/Scripts/Host/Jni/JniRefs.h"

namespace TesselGame {

// The host activity of a phone, reached through JNI: the object in the static field
// "currentActivity" of the engine's player class "com.tessel.engine.TesselPlayer". A host method
// is found by its name and a signature made from the arguments' kinds: an int is "I", a text
// "Ljava/lang/String;", the fields of a post a "java.util.HashMap" and its callback proxy the
// host's "com.quenoth.toponsdk.HttpCallBackInterface"; the result is void or a String. A Java
// exception thrown by the host becomes a JniError; a method the host lacks, a
// std::invalid_argument. Safe from any thread.
//
// The player's native method sendMessage(receiver, method, text) posts a host message for the
// frame loop (Platform::HostMessages).
class JniHost : public HostActivity {
public:
    static constexpr const char* PlayerClass = "com/tessel/engine/TesselPlayer";

    // Takes the activity that is current now and keeps it. Make it on a thread whose class
    // loader sees the game's Java classes: on Android, one the VM started (the SDL main thread,
    // a native method, JNI_OnLoad), since a native thread sees only the system's classes.
    // Throws JniError when a class is missing or no activity is set.
    explicit JniHost(JavaVM* vm);

    using HostActivity::Call;
    void Call(const std::string& methodName, const HostArguments& args) override;
    // Asks the activity that is current at this moment for its "clipboard" service and calls
    // that service's setText(CharSequence).
    void SetClipboardText(const std::string& text) override;

protected:
    std::string CallText(const std::string& methodName, const HostArguments& args) override;

private:
    JniHost(JavaVM* vm, JNIEnv* env);

    enum class Result { Void, Text };
    // Calls the method; a text result is read before its local reference goes.
    std::string Invoke(const std::string& methodName, const HostArguments& args, Result result);
    jmethodID FindMethod(JNIEnv* env, const std::string& methodName, const std::string& signature);
    LocalRef<jobject> CurrentActivity(JNIEnv* env) const;

    JavaVM* vm_;
    GlobalRef<jclass> playerClass_;
    jfieldID currentActivityField_ = nullptr;
    GlobalRef<jobject> activity_;
    GlobalRef<jclass> activityClass_;
    JavaMap map_;
    JniCallbackProxy proxies_;

    std::mutex methodsMutex_;
    // By name and signature; the activity's class never changes.
    std::map<std::string, jmethodID> methods_;
};

}  // namespace TesselGame
