#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <jni.h>

// Calls into a Java host, and its texts.
namespace jni {

inline constexpr jint kVersion = JNI_VERSION_1_4;

/// Set it once, before any other call.
void setJavaVM(JavaVM* machine);
/// The calling thread's; null when there is no machine, or the thread is not attached to it.
JNIEnv* environment();

// Both go through UTF-16: what JNI calls UTF-8 encodes NUL and emoji differently. What is malformed becomes U+FFFD.

/// A new local reference.
jstring toJava(JNIEnv& env, std::string_view text);
/// Null reads as empty.
std::string toUtf8(JNIEnv& env, jstring text);

/// One call of a static method. Every local reference that is made while it lives goes with it.
class StaticCall {
public:
    StaticCall(const char* className, const char* method, const std::string& signature);
    StaticCall(const StaticCall&) = delete;
    ~StaticCall();

    bool isFound() const { return method_ != nullptr; }

    jvalue argument(int value) const { return {.i = value}; }
    jvalue argument(std::int64_t value) const { return {.j = value}; }
    jvalue argument(const std::string& text) const { return {.l = toJava(*env_, text)}; }

    // The result is left as it is when the method throws, or returns null for a text.
    void invoke(const jvalue* arguments) const;
    void invoke(const jvalue* arguments, int& result) const;
    void invoke(const jvalue* arguments, bool& result) const;
    void invoke(const jvalue* arguments, std::string& result) const;

private:
    /// Prints and clears a pending exception, since no further call is allowed under one.
    bool threw() const;

    JNIEnv* env_;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

template <class T>
constexpr const char* typeCode() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "J";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "Ljava/lang/String;";
    } else {
        static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
        return "I";
    }
}

template <class Result, class... Arguments>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += typeCode<Arguments>()), ...);
    signature += ')';
    signature += typeCode<Result>();
    return signature;
}

/// The static methods of a Java class. Their signatures follow from the C++ types, so the two cannot disagree.
class JavaClass {
public:
    /// With slashes: "java/lang/System".
    explicit JavaClass(const char* name) : name_(name) {}

    /// Does nothing when the method is missing.
    template <class... Arguments>
    void tell(const char* method, const Arguments&... arguments) const {
        const StaticCall call(name_, method, signatureOf<void, Arguments...>());
        if (!call.isFound()) return;
        const jvalue values[] = {call.argument(arguments)..., jvalue{}};
        call.invoke(values);
    }

    /// The fallback stands when the method is missing or gives nothing.
    template <class Result, class... Arguments>
    Result ask(const char* method, Result fallback, const Arguments&... arguments) const {
        const StaticCall call(name_, method, signatureOf<Result, Arguments...>());
        if (!call.isFound()) return fallback;
        const jvalue values[] = {call.argument(arguments)..., jvalue{}};
        call.invoke(values, fallback);
        return fallback;
    }

private:
    const char* name_;
};

}  // namespace jni
