/*
 * Calls static Java methods by name and signature. call() gets the thread's environment, opens a
 * frame for local references, and lets the helpers find the method, convert the arguments and
 * invoke it. The helpers return an empty value on failure and leave the Java exception pending, so
 * a single check at the end tells failure from a method without a result.
 */
#include "host/jni/JniHost.h"

#include "engine/core/Log.h"
#include "host/jni/JavaText.h"

namespace {

/// The class, the arguments and the result of one call.
constexpr jint kLocalReferences = 8;

jvalue toJava(JNIEnv& env, const Host::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = toJavaString(env, *text)};
    // A monostate ends up here and is passed as a null object.
    return {.l = nullptr};
}

/// The bridge's methods return nothing, a boolean or a string.
Host::Value invoke(JNIEnv& env, jclass type, jmethodID method, std::string_view signature, const jvalue* arguments) {
    if (signature.ends_with(")Z")) return env.CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    if (signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(type, method, arguments);
        return {};
    }
    // Any other signature is taken to return a string, so a method that returns a number must not
    // come this way.
    auto* string = static_cast<jstring>(env.CallStaticObjectMethodA(type, method, arguments));
    // The exception is checked first, as the result means nothing after a throw. A null string is
    // no failure and gives an empty value.
    return env.ExceptionCheck() || !string ? Host::Value() : fromJavaString(env, string);
}

/// Whatever goes wrong leaves a Java exception pending.
Host::Value findAndInvoke(JNIEnv& env, const Host::Method& method, const Host::Arguments& arguments) {
    // The copies into std::string supply the terminating zero that the interface expects.
    jclass type = env.FindClass(std::string(method.className).c_str());
    if (!type) return {};
    jmethodID id = env.GetStaticMethodID(type, std::string(method.name).c_str(), std::string(method.signature).c_str());
    if (!id) return {};

    std::vector<jvalue> values;
    for (const Host::Value& argument : arguments) {
        values.push_back(toJava(env, argument));
        // Stops here because further lookups and calls are not allowed while an exception is
        // pending.
        if (env.ExceptionCheck()) return {};
    }
    return invoke(env, type, id, method.signature, values.data());
}

}  // namespace

// Detaching acts on the calling thread, so the host must be destroyed on the thread that it
// attached.
JniHost::~JniHost() {
    if (hasAttached_) machine_.DetachCurrentThread();
}

std::optional<Host::Value> JniHost::call(const Method& method, const Arguments& arguments) {
    if (JNIEnv* env = getEnvironment()) {
        Value result;
        // The main thread never returns to Java, so nothing else would free the local references.
        if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
            result = findAndInvoke(*env, method, arguments);
            // The result is a C++ value by now, so no reference needs to outlive the frame.
            env->PopLocalFrame(nullptr);
        }
        // This also catches a frame that could not be pushed, since that leaves an exception
        // pending too.
        if (!env->ExceptionCheck()) return result;
        env->ExceptionClear();
    }
    engine::logError("cannot call the Java method {}.{}{}", method.className, method.name, method.signature);
    return std::nullopt;
}

JNIEnv* JniHost::getEnvironment() {
    void* env = nullptr;
    if (machine_.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        // Remembered so that the destructor leaves alone a thread that was attached by others.
        hasAttached_ = machine_.AttachCurrentThread(&env, nullptr) == JNI_OK;
    }
    return static_cast<JNIEnv*>(env);
}
