#pragma once

#include <jni.h>

namespace TesselGame {

// The JNI environment of the calling thread. A thread the VM does not know yet (one of the
// game's own) is attached on its first call and detached when it ends, so the VM must outlive
// the game's threads, as it does on a phone.
class JniThread {
public:
    JniThread() = delete;

    // Throws JniError when the VM refuses the thread.
    static JNIEnv* Env(JavaVM* vm);
};

}  // namespace TesselGame
