#pragma once

#include <jni.h>

#include "Games/Tessel/Scripts/Host/HostActivity.h"
#include "Games/Tessel/Scripts/Host/Jni/JniRefs.h"

namespace TesselGame {

// The Java map of a server post's fields: a java.util.HashMap from string to string, its
// constructor and its "put" looked up once, when the host is made.
class JavaMap {
public:
    JavaMap(JavaVM* vm, JNIEnv* env);

    // A new map holding the fields, for the caller to hand to the host. Each field's two Java
    // strings are let go right after their "put", also when it fails; a failure throws JniError.
    LocalRef<jobject> FromDictionary(JNIEnv* env, const HostFields& fields) const;

private:
    GlobalRef<jclass> class_;
    jmethodID constructor_ = nullptr;
    jmethodID put_ = nullptr;
};

}  // namespace TesselGame
