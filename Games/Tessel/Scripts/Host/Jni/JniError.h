#pragma once

#include <jni.h>

#include <stdexcept>
#include <string>

namespace TesselGame {

// A failure on the Java side of the host, a Java exception included, as a C++ error: it ends the
// caller's step and is logged, never left pending in the VM.
class JniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // When a Java exception is pending: clears it and throws a JniError with what failed and
    // the exception's own text.
    static void ThrowIfPending(JNIEnv* env, const std::string& what);
};

}  // namespace TesselGame
