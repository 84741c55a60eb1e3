#pragma once

#include <jni.h>

#include <utility>

#include "Games/Tessel/Scripts/Host/Jni/JniError.h"
#include "Games/Tessel/Scripts/Host/Jni/JniThread.h"

namespace TesselGame {

// A local reference deleted when it goes out of scope: a native thread that the VM did not start
// frees its local references only this way.
template <class T>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_ != nullptr) {
            env_->DeleteLocalRef(ref_);
        }
    }
    LocalRef(LocalRef&& other) noexcept
        : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        std::swap(env_, other.env_);
        std::swap(ref_, other.ref_);
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }
    // Hands the reference to an enclosing LocalFrame, which frees it.
    T release() { return std::exchange(ref_, nullptr); }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

// A global reference, usable on every thread and deleted on whichever thread lets it go.
template <class T>
class GlobalRef {
public:
    GlobalRef() = default;
    GlobalRef(JavaVM* vm, JNIEnv* env, T local)
        : vm_(vm), ref_(static_cast<T>(env->NewGlobalRef(local))) {}
    ~GlobalRef() {
        if (ref_ == nullptr) {
            return;
        }
        try {
            JniThread::Env(vm_)->DeleteGlobalRef(ref_);
        } catch (const JniError&) {
            // A VM that refuses the thread keeps the reference: better than ending the program.
        }
    }
    GlobalRef(GlobalRef&& other) noexcept
        : vm_(other.vm_), ref_(std::exchange(other.ref_, nullptr)) {}
    GlobalRef& operator=(GlobalRef&& other) noexcept {
        std::swap(vm_, other.vm_);
        std::swap(ref_, other.ref_);
        return *this;
    }
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    T get() const { return ref_; }

private:
    JavaVM* vm_ = nullptr;
    T ref_ = nullptr;
};

// Every local reference made while it lives is freed with it, also when a step throws.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
        if (env->PushLocalFrame(capacity) != 0) {
            JniError::ThrowIfPending(env, "making room for local references");
        }
    }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

}  // namespace TesselGame
