/*
 * Connects Java callback proxies to C++ callbacks through numeric handles. Create stores the
 * callback in a process-wide table and gives its handle to a new Java object; when the host calls
 * that object, a native method passes the handle to Deliver, which takes the callback out of the
 * table and runs it. The table is shared by all threads and guarded by its mutex. The constructor
 * must have bound the native methods before a proxy is called.
 */
#include "Games/Tessel/Scripts/Host/Jni/JniCallbackProxy.h"

#include <functional>
#include <mutex>
#include <unordered_map>

#include "Games/Tessel/Scripts/Host/Jni/JniStrings.h"
#include "Platform/Base/Log.h"

namespace TesselGame {
namespace {

// Handles rather than pointers in the Java objects: a second or a forged call finds nothing
// instead of a freed callback.
struct Pending {
    std::mutex mutex;
    std::unordered_map<jlong, std::shared_ptr<HttpCallBackInterface>> callbacks;
    // Handles start at 1, so the 0 that a Proxy holds by default names no callback.
    jlong next = 1;
};

Pending& Callbacks() {
    // A function-local static is initialised once, even when several threads arrive together.
    static Pending pending;
    return pending;
}

jlong Keep(std::shared_ptr<HttpCallBackInterface> callback) {
    Pending& pending = Callbacks();
    std::lock_guard lock(pending.mutex);
    const jlong handle = pending.next++;
    pending.callbacks.emplace(handle, std::move(callback));
    return handle;
}

// Finding and removing happen under one lock, so when two calls race for a handle one gets the
// callback and the other gets null.
std::shared_ptr<HttpCallBackInterface> Take(jlong handle) {
    Pending& pending = Callbacks();
    std::lock_guard lock(pending.mutex);
    const auto found = pending.callbacks.find(handle);
    if (found == pending.callbacks.end()) {
        return nullptr;
    }
    std::shared_ptr<HttpCallBackInterface> callback = std::move(found->second);
    pending.callbacks.erase(found);
    return callback;
}

// Nothing may unwind into the VM: a failing callback is logged and the host's call returns.
void Deliver(const char* method, jlong handle,
             const std::function<void(HttpCallBackInterface&)>& call) {
    try {
        // Take has released the lock by the time the callback runs, so the callback may start
        // another post without deadlock. The local shared_ptr keeps it alive until the call
        // returns.
        std::shared_ptr<HttpCallBackInterface> callback = Take(handle);
        if (callback == nullptr) {
            Platform::Log::Error(std::string("the host called ") + method +
                                 " of a server post's callback that is no longer waiting");
            return;
        }
        call(*callback);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string(method) + " of a server post failed: " + error.what());
    } catch (...) {
        Platform::Log::Error(std::string(method) + " of a server post failed");
    }
}

void JNICALL DeliverSuccess(JNIEnv* env, jclass, jlong handle, jstring result) {
    Deliver("onSuccess", handle, [env, result](HttpCallBackInterface& callback) {
        // The Java text is converted inside Deliver's try block, so a conversion error is logged
        // too. The callback has already left the table by then, so it does not run later.
        // Capturing env is sound because the lambda runs on this thread before Deliver returns.
        callback.onSuccess(JniStrings::FromJava(env, result));
    });
}

void JNICALL DeliverFailure(JNIEnv* env, jclass, jlong handle, jint statusCode,
                            jstring errorMessage) {
    Deliver("onFailure", handle, [env, statusCode, errorMessage](HttpCallBackInterface& callback) {
        callback.onFailure(statusCode, JniStrings::FromJava(env, errorMessage));
    });
}

GlobalRef<jclass> FindProxyClass(JavaVM* vm, JNIEnv* env) {
    LocalRef<jclass> found(env, env->FindClass(JniCallbackProxy::ClassName));
    JniError::ThrowIfPending(env, std::string("finding ") + JniCallbackProxy::ClassName);
    return GlobalRef<jclass>(vm, env, found.get());
}

}  // namespace

JniCallbackProxy::JniCallbackProxy(JavaVM* vm, JNIEnv* env) : class_(FindProxyClass(vm, env)) {
    constructor_ = env->GetMethodID(class_.get(), "<init>", "(J)V");
    JniError::ThrowIfPending(env, "finding the constructor of the callback proxy");
    const JNINativeMethod natives[] = {
        {const_cast<char*>("deliverSuccess"), const_cast<char*>("(JLjava/lang/String;)V"),
         reinterpret_cast<void*>(&DeliverSuccess)},
        {const_cast<char*>("deliverFailure"), const_cast<char*>("(JILjava/lang/String;)V"),
         reinterpret_cast<void*>(&DeliverFailure)},
    };
    env->RegisterNatives(class_.get(), natives, 2);
    JniError::ThrowIfPending(env, "binding the native methods of the callback proxy");
}

JniCallbackProxy::Proxy JniCallbackProxy::Create(
    JNIEnv* env, std::shared_ptr<HttpCallBackInterface> callback) const {
    // The callback is stored first because the Java constructor needs its handle.
    const jlong handle = Keep(std::move(callback));
    LocalRef<jobject> object(env, env->NewObject(class_.get(), constructor_, handle));
    if (env->ExceptionCheck()) {
        // Forget touches only the C++ table, so it may run while the Java exception is pending.
        // Without it the callback would stay in the table with no proxy to call it. The next line
        // then clears the exception and throws.
        Forget(handle);
        JniError::ThrowIfPending(env, "making a callback proxy");
    }
    return {std::move(object), handle};
}

void JniCallbackProxy::Forget(jlong handle) {
    // Dropping the returned shared_ptr frees the callback unless something else owns it. An
    // unknown or used handle has no effect.
    Take(handle);
}

}  // namespace TesselGame
