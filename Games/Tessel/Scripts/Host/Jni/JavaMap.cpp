/*
 * Builds java.util.HashMap objects from field lists through JNI. The constructor looks up the
 * class and its two methods once, and FromDictionary reuses them for a new map on each call. A
 * pending Java exception is checked for after the lookups, the construction and each put, because
 * most JNI calls are not allowed while one is pending.
 */
#include "Games/Tessel/Scripts/Host/Jni/JavaMap.h"

#include "Games/Tessel/Scripts/Host/Jni/JniStrings.h"

namespace TesselGame {
namespace {

GlobalRef<jclass> FindHashMap(JavaVM* vm, JNIEnv* env) {
    LocalRef<jclass> found(env, env->FindClass("java/util/HashMap"));
    JniError::ThrowIfPending(env, "finding java.util.HashMap");
    // The global reference keeps the class usable after the local one is gone, and the method IDs
    // stay valid only while the class is loaded.
    return GlobalRef<jclass>(vm, env, found.get());
}

}  // namespace

JavaMap::JavaMap(JavaVM* vm, JNIEnv* env) : class_(FindHashMap(vm, env)) {
    constructor_ = env->GetMethodID(class_.get(), "<init>", "()V");
    JniError::ThrowIfPending(env, "finding the constructor of java.util.HashMap");
    // Java generics are erased at run time, so put is found with Object parameters, not String.
    put_ = env->GetMethodID(class_.get(), "put",
                            "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    JniError::ThrowIfPending(env, "finding java.util.HashMap.put");
}

LocalRef<jobject> JavaMap::FromDictionary(JNIEnv* env, const HostFields& fields) const {
    LocalRef<jobject> map(env, env->NewObject(class_.get(), constructor_));
    JniError::ThrowIfPending(env, "making a java.util.HashMap");
    for (const auto& [key, value] : fields) {
        const LocalRef<jstring> javaKey = JniStrings::ToJava(env, key);
        const LocalRef<jstring> javaValue = JniStrings::ToJava(env, value);
        const jvalue pair[2] = {{.l = javaKey.get()}, {.l = javaValue.get()}};
        // The key's earlier value, of no use here.
        LocalRef<jobject> previous(env, env->CallObjectMethodA(map.get(), put_, pair));
        JniError::ThrowIfPending(env, "putting the field " + key + " into the Java map");
    }
    return map;
}

}  // namespace TesselGame
