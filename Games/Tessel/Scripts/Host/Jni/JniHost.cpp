/*
 * Carries calls between the game and the Android activity. Outgoing calls meet in Invoke, which
 * derives a JNI signature from the argument kinds, looks up the method through a cache, converts
 * the arguments and calls the activity kept since construction. Incoming messages arrive in
 * SendMessage and are posted to the engine's message queue. Callback proxies made for a call are
 * forgotten again unless it completes, and the JNIEnv is fetched on every call because it belongs
 * to one thread.
 */
#include "Games/Tessel/Scripts/Host/Jni/JniHost.h"

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "Games/Tessel/Scripts/Host/Jni/JniStrings.h"
#include "Games/Tessel/Scripts/Host/Jni/JniThread.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/HostMessages.h"

namespace TesselGame {
namespace {

constexpr const char* StringSignature = "Ljava/lang/String;";

// TesselPlayer.sendMessage: runs on the host's thread; nothing may unwind into the VM.
void JNICALL SendMessage(JNIEnv* env, jclass, jstring receiver, jstring method, jstring text) {
    try {
        if (receiver == nullptr || method == nullptr) {
            Platform::Log::Error("a host message without a receiver or a method is dropped");
            return;
        }
        Platform::HostMessages::Post(JniStrings::FromJava(env, receiver),
                                     JniStrings::FromJava(env, method),
                                     JniStrings::FromJava(env, text));
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("a host message is lost: ") + error.what());
    }
}

GlobalRef<jclass> FindPlayerClass(JavaVM* vm, JNIEnv* env) {
    LocalRef<jclass> found(env, env->FindClass(JniHost::PlayerClass));
    JniError::ThrowIfPending(env, std::string("finding ") + JniHost::PlayerClass);
    return GlobalRef<jclass>(vm, env, found.get());
}

// The branches must agree with the conversions in Invoke, as the signature decides how Java reads
// each jvalue. The last branch stands for the callback proxy, so a kind added to HostArgument
// needs its own branch here and there.
std::string ArgumentSignature(const HostArgument& argument) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, int>) {
                return "I";
            } else if constexpr (std::is_same_v<Kind, std::string>) {
                return StringSignature;
            } else if constexpr (std::is_same_v<Kind, HostFields>) {
                return "Ljava/util/HashMap;";
            } else {
                return JniCallbackProxy::InterfaceSignature;
            }
        },
        argument);
}

// The callbacks of a call that did not reach the host, or that the host refused with an
// exception, are let go: the host will not call them, and if it does the call is only logged.
class ProxiesOfOneCall {
public:
    ProxiesOfOneCall() = default;
    // Also runs while an exception unwinds Invoke. Forgetting a handle the host has already used
    // is harmless, since it is no longer in the table.
    ~ProxiesOfOneCall() {
        if (!delivered_) {
            for (const jlong handle : handles_) {
                JniCallbackProxy::Forget(handle);
            }
        }
    }
    // A copy would forget the same handles in its own destructor, even after the original was
    // marked as delivered.
    ProxiesOfOneCall(const ProxiesOfOneCall&) = delete;
    ProxiesOfOneCall& operator=(const ProxiesOfOneCall&) = delete;

    void Add(jlong handle) { handles_.push_back(handle); }
    void Delivered() { delivered_ = true; }

private:
    std::vector<jlong> handles_;
    bool delivered_ = false;
};

}  // namespace

JniHost::JniHost(JavaVM* vm) : JniHost(vm, JniThread::Env(vm)) {}

JniHost::JniHost(JavaVM* vm, JNIEnv* env)
    : vm_(vm), playerClass_(FindPlayerClass(vm, env)), map_(vm, env), proxies_(vm, env) {
    // The field ID must be set before CurrentActivity, which reads through it.
    currentActivityField_ =
        env->GetStaticFieldID(playerClass_.get(), "currentActivity", "Ljava/lang/Object;");
    JniError::ThrowIfPending(env, "finding TesselPlayer.currentActivity");
    const LocalRef<jobject> activity = CurrentActivity(env);
    if (!activity) {
        throw JniError(
            "TesselPlayer.currentActivity is not set: the host activity must set it "
            "before the game starts");
    }
    // The activity and its class are kept as global references because local ones end with the
    // native call or frame that made them.
    activity_ = GlobalRef<jobject>(vm, env, activity.get());
    const LocalRef<jclass> activityClass(env, env->GetObjectClass(activity.get()));
    activityClass_ = GlobalRef<jclass>(vm, env, activityClass.get());

    const JNINativeMethod natives[] = {
        {const_cast<char*>("sendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessage)},
    };
    // Bound last, so a constructor that fails on a missing activity has not yet connected
    // sendMessage.
    env->RegisterNatives(playerClass_.get(), natives, 1);
    JniError::ThrowIfPending(env, "binding TesselPlayer.sendMessage");
}

void JniHost::Call(const std::string& methodName, const HostArguments& args) {
    Invoke(methodName, args, Result::Void);
}

std::string JniHost::CallText(const std::string& methodName, const HostArguments& args) {
    return Invoke(methodName, args, Result::Text);
}

std::string JniHost::Invoke(const std::string& methodName, const HostArguments& args,
                            Result result) {
    JNIEnv* env = JniThread::Env(vm_);
    std::string signature = "(";
    for (const HostArgument& argument : args) {
        signature += ArgumentSignature(argument);
    }
    // One int and no result gives "(I)V"; no arguments and a text result gives
    // "()Ljava/lang/String;".
    signature += result == Result::Void ? ")V" : std::string(")") + StringSignature;
    // The lookup comes before any conversion, so an unknown method throws before a Java object or
    // a callback handle is made.
    const jmethodID method = FindMethod(env, methodName, signature);

    // The release() calls below take references away from their LocalRef owners, and this frame
    // bounds their lifetime instead. An argument adds at most one such reference, hence one slot
    // each: two arguments ask for 10.
    LocalFrame frame(env, static_cast<jint>(8 + args.size()));
    ProxiesOfOneCall proxies;
    std::vector<jvalue> values;
    for (const HostArgument& argument : args) {
        jvalue value{};
        if (const int* number = std::get_if<int>(&argument)) {
            value.i = *number;
        } else if (const std::string* text = std::get_if<std::string>(&argument)) {
            value.l = JniStrings::ToJava(env, *text).release();
        } else if (const HostFields* fields = std::get_if<HostFields>(&argument)) {
            value.l = map_.FromDictionary(env, *fields).release();
        } else {
            const auto& callback = std::get<std::shared_ptr<HttpCallBackInterface>>(argument);
            // A null callback is refused here because Deliver takes null to mean that a handle is
            // no longer waiting.
            if (callback == nullptr) {
                throw std::invalid_argument("host method " + methodName +
                                            " was given no callback proxy");
            }
            JniCallbackProxy::Proxy proxy = proxies_.Create(env, callback);
            // Recorded right after creation, so that a failure in a later argument still forgets
            // this handle.
            proxies.Add(proxy.handle);
            value.l = proxy.object.release();
        }
        values.push_back(value);
    }

    std::string text;
    if (result == Result::Void) {
        env->CallVoidMethodA(activity_.get(), method, values.data());
        JniError::ThrowIfPending(env, "host method " + methodName);
    } else {
        const auto answer =
            static_cast<jstring>(env->CallObjectMethodA(activity_.get(), method, values.data()));
        // The exception check comes before the answer is read, because the result of a call that
        // threw is not meaningful.
        JniError::ThrowIfPending(env, "host method " + methodName);
        text = JniStrings::FromJava(env, answer);
    }
    // From here the callbacks are the host's to call; any throw above leaves the flag unset and
    // the destructor forgets them.
    proxies.Delivered();
    return text;
}

jmethodID JniHost::FindMethod(JNIEnv* env, const std::string& methodName,
                              const std::string& signature) {
    // The signature is part of the key, so overloads of one name get separate entries, such as
    // "showBannerAds(I)V". A failed lookup is not stored and is tried again next time.
    const std::string key = methodName + signature;
    std::lock_guard lock(methodsMutex_);
    if (const auto found = methods_.find(key); found != methods_.end()) {
        return found->second;
    }
    const jmethodID method =
        env->GetMethodID(activityClass_.get(), methodName.c_str(), signature.c_str());
    if (method == nullptr) {
        env->ExceptionClear();  // NoSuchMethodError
        throw std::invalid_argument("the host has no method " + methodName + signature);
    }
    methods_.emplace(key, method);
    return method;
}

// Reads the Java field anew on each call, so the result can differ from activity_, which stays the
// one found at construction.
LocalRef<jobject> JniHost::CurrentActivity(JNIEnv* env) const {
    return LocalRef<jobject>(env,
                             env->GetStaticObjectField(playerClass_.get(), currentActivityField_));
}

void JniHost::SetClipboardText(const std::string& text) {
    JNIEnv* env = JniThread::Env(vm_);
    // Six references are left to this frame: the activity, its class, the service name, the
    // clipboard, its class and the text.
    LocalFrame frame(env, 8);
    const jobject activity = CurrentActivity(env).release();
    if (activity == nullptr) {
        throw JniError("no current activity to reach the clipboard through");
    }
    // Classes are taken from the objects themselves rather than by FindClass, so this does not
    // depend on which class loader the calling thread sees.
    const jclass activityClass = env->GetObjectClass(activity);
    const jmethodID getSystemService = env->GetMethodID(activityClass, "getSystemService",
                                                        "(Ljava/lang/String;)Ljava/lang/Object;");
    JniError::ThrowIfPending(env, "finding the activity's getSystemService");
    const jobject clipboard = env->CallObjectMethod(activity, getSystemService,
                                                    JniStrings::ToJava(env, "clipboard").release());
    JniError::ThrowIfPending(env, "getSystemService(\"clipboard\")");
    // getSystemService may return null without throwing, so the exception check alone does not
    // cover a missing service.
    if (clipboard == nullptr) {
        throw JniError("the activity has no clipboard service");
    }
    const jmethodID setText =
        env->GetMethodID(env->GetObjectClass(clipboard), "setText", "(Ljava/lang/CharSequence;)V");
    JniError::ThrowIfPending(env, "finding the clipboard's setText");
    env->CallVoidMethod(clipboard, setText, JniStrings::ToJava(env, text).release());
    JniError::ThrowIfPending(env, "setting the clipboard's text");
}

}  // namespace TesselGame
