/*
 * Finds the calling thread's JNI environment, attaching the thread when the VM reports it as
 * detached. A thread-local record remembers such an attachment, and its destructor detaches the
 * thread at its end.
 */
#include "Games/Tessel/Scripts/Host/Jni/JniThread.h"

#include "Games/Tessel/Scripts/Host/Jni/JniError.h"

namespace TesselGame {
namespace {

constexpr jint Version = JNI_VERSION_1_6;

// Detaches the thread when it ends, if this code attached it.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

thread_local Attachment t_attachment;

}  // namespace

JNIEnv* JniThread::Env(JavaVM* vm) {
    JNIEnv* env = nullptr;
    const jint known = vm->GetEnv(reinterpret_cast<void**>(&env), Version);
    if (known == JNI_OK) {
        return env;
    }
    if (known != JNI_EDETACHED) {
        throw JniError("the Java VM does not offer JNI 1.6");
    }
    JavaVMAttachArgs args{Version, const_cast<char*>("tessel-native"), nullptr};
#if defined(__ANDROID__)
    // Android's jni.h declares this parameter as JNIEnv**, other JDK headers as void**.
    const jint attached = vm->AttachCurrentThread(&env, &args);
#else
    const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
#endif
    if (attached != JNI_OK) {
        throw JniError("the Java VM refused to attach a thread (" + std::to_string(attached) + ")");
    }
    // Set only after attaching here, so a thread the VM already knew is not detached by this code.
    t_attachment.vm = vm;
    return env;
}

}  // namespace TesselGame
