/*
 * Finds and calls static Java methods through JNI and converts texts between UTF-8 and Java's
 * UTF-16. A StaticCall opens a frame for local references, looks the method up, and closes the
 * frame when it is destroyed; each invoke clears an exception before it returns.
 */
#include "jni/Jni.h"

#include <atomic>
#include <vector>

#include "engine/base/Strings.h"

namespace jni {
namespace {

/// The class, the result and the most arguments that any call has, with room to spare.
constexpr jint kReferencesPerCall = 16;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

// The subtraction is unsigned: a unit below the range wraps round to a huge number, so one
// comparison checks both ends.
bool isHigh(char32_t unit) { return unit - kHighSurrogates < kSurrogateCount; }
bool isLow(char32_t unit) { return unit - kLowSurrogates < kSurrogateCount; }

std::atomic<JavaVM*> javaVM = nullptr;

}  // namespace

void setJavaVM(JavaVM* machine) { javaVM = machine; }

JNIEnv* environment() {
    JavaVM* machine = javaVM;
    void* env = nullptr;
    return machine && machine->GetEnv(&env, kVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    units.reserve(text.size() + 1);  // Never a null buffer, even for an empty text.
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 lies 0xF600 above the first paired character, which splits into 0x3D and
            // 0x200 and gives D83D DE00.
            units.push_back(static_cast<jchar>(kHighSurrogates + (character - kFirstPaired) / kSurrogateCount));
            units.push_back(static_cast<jchar>(kLowSurrogates + (character - kFirstPaired) % kSurrogateCount));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string toUtf8(JNIEnv& env, jstring text) {
    const jsize length = text ? env.GetStringLength(text) : 0;
    if (length == 0) return "";
    std::vector<jchar> units(length);
    env.GetStringRegion(text, 0, length, units.data());

    std::u32string characters;
    for (jsize i = 0; i < length; ++i) {
        const char32_t unit = units[i];
        // Half a pair counts only with its partner: D83D DE00 gives 0x10000 + 0x3D * 0x400 +
        // 0x200, which is U+1F600. A lone half, also one at the very end, is replaced below.
        if (isHigh(unit) && i + 1 < length && isLow(units[i + 1])) {
            const char32_t low = units[++i];
            characters.push_back(kFirstPaired + (unit - kHighSurrogates) * kSurrogateCount + (low - kLowSurrogates));
        } else {
            characters += isHigh(unit) || isLow(unit) ? kReplacement : unit;
        }
    }
    return engine::encodeUtf8(characters);
}

StaticCall::StaticCall(const char* className, const char* method, const std::string& signature) : env_(environment()) {
    if (!env_) return;
    if (env_->PushLocalFrame(kReferencesPerCall) != JNI_OK) {
        // The failed push has thrown and left no frame, so env_ becomes null to keep the
        // destructor from popping one.
        env_->ExceptionClear();
        env_ = nullptr;
        return;
    }
    class_ = env_->FindClass(className);
    // Without the class its exception is still pending, and no look-up may run under it.
    if (class_) method_ = env_->GetStaticMethodID(class_, method, signature.c_str());
    // A host may lack any method; the failed look-up has thrown.
    if (!method_) env_->ExceptionClear();
}

StaticCall::~StaticCall() {
    if (env_) env_->PopLocalFrame(nullptr);
}

// Like the other overloads, this needs a method that was found.
void StaticCall::invoke(const jvalue* arguments) const {
    env_->CallStaticVoidMethodA(class_, method_, arguments);
    threw();
}

void StaticCall::invoke(const jvalue* arguments, int& result) const {
    const jint value = env_->CallStaticIntMethodA(class_, method_, arguments);
    // After an exception the returned value means nothing, so the result is written only when
    // there was none.
    if (!threw()) result = value;
}

void StaticCall::invoke(const jvalue* arguments, bool& result) const {
    const jboolean value = env_->CallStaticBooleanMethodA(class_, method_, arguments);
    if (!threw()) result = value != JNI_FALSE;
}

void StaticCall::invoke(const jvalue* arguments, std::string& result) const {
    jobject value = env_->CallStaticObjectMethodA(class_, method_, arguments);
    // The text is copied out here, as the frame takes the Java string with it.
    if (!threw() && value) result = toUtf8(*env_, static_cast<jstring>(value));
}

bool StaticCall::threw() const {
    if (!env_->ExceptionCheck()) return false;
    env_->ExceptionDescribe();
    env_->ExceptionClear();
    return true;
}

}  // namespace jni
