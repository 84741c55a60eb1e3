/*
 * Turns a pending Java exception into a C++ JniError, and does nothing when none is pending. The
 * exception is held by a local reference and cleared before its text is read, because Describe
 * makes JNI calls that are not allowed while an exception is pending.
 */
#include "Games/Tessel/Scripts/Host/Jni/JniError.h"

#include "Games/Tessel/Scripts/Host/Jni/JniRefs.h"
#include "Games/Tessel/Scripts/Host/Jni/JniStrings.h"

namespace TesselGame {
namespace {

// The exception's toString(), such as "java.lang.IllegalStateException: no ad loaded".
std::string Describe(JNIEnv* env, jthrowable exception) {
    LocalRef<jclass> type(env, env->GetObjectClass(exception));
    const jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    if (toString != nullptr) {
        LocalRef<jstring> text(env,
                               static_cast<jstring>(env->CallObjectMethod(exception, toString)));
        if (!env->ExceptionCheck()) {
            try {
                return JniStrings::FromJava(env, text.get());
            } catch (const JniError&) {
            }
        }
    }
    // Reached when toString is not found, throws, or gives text that cannot be converted; clearing
    // here keeps a second exception from outliving the description.
    env->ExceptionClear();
    return "a Java exception that cannot describe itself";
}

}  // namespace

void JniError::ThrowIfPending(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) {
        return;
    }
    LocalRef<jthrowable> exception(env, env->ExceptionOccurred());
    env->ExceptionClear();
    throw JniError(what + " failed: " + Describe(env, exception.get()));
}

}  // namespace TesselGame
