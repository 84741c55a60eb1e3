#pragma once

#include <jni.h>

#include <memory>

#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Games/Tessel/Scripts/Host/Jni/JniRefs.h"

namespace TesselGame {

// Java proxies ("com.tessel.engine.HttpCallBackProxy", implementing the host's
// "com.quenoth.toponsdk.HttpCallBackInterface") for the game's callbacks of server posts. Each
// proxy holds a handle to its callback; its first call, on whatever thread the host makes it,
// runs the callback and frees it, and any later call is logged and dropped.
class JniCallbackProxy {
public:
    static constexpr const char* ClassName = "com/tessel/engine/HttpCallBackProxy";
    static constexpr const char* InterfaceSignature =
        "Lcom/quenoth/toponsdk/HttpCallBackInterface;";

    // Finds the proxy class and binds its native methods.
    JniCallbackProxy(JavaVM* vm, JNIEnv* env);

    struct Proxy {
        LocalRef<jobject> object;
        jlong handle = 0;
    };
    // A proxy that keeps callback until the host calls it.
    Proxy Create(JNIEnv* env, std::shared_ptr<HttpCallBackInterface> callback) const;
    // Lets go of the callback of a proxy the host will not call; a late call is only logged.
    static void Forget(jlong handle);

private:
    GlobalRef<jclass> class_;
    jmethodID constructor_ = nullptr;
};

}  // namespace TesselGame
