// The native methods of the host activity. The host calls them on threads of its own.

#include "core/native/HostCallbacks.h"
#include "jni/Jni.h"

using jni::toUtf8;

extern "C" {

// The Java machine calls this when it loads the library. The pointer is stored because threads
// need it to obtain their own JNIEnv, and the returned number tells the machine which JNI version
// the library expects.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    jni::setJavaVM(machine);
    return jni::kVersion;
}

// Java finds the function by its exported name, which spells package, class and method; a change
// in any of them breaks the link.
JNIEXPORT void JNICALL Java_com_example_tarlow_AppActivity_nativeOrientationChanged(JNIEnv*, jobject,
                                                                                    jint orientation) {
    ZNative::nativeOrientationChanged(orientation);
}

JNIEXPORT void JNICALL Java_com_example_tarlow_AppActivity_rewardVideoAdsFinished(JNIEnv*, jobject, jint placement,
                                                                                  jint rewarded) {
    ZNative::rewardVideoAdsFinished(placement, rewarded);
}

JNIEXPORT void JNICALL Java_com_example_tarlow_AppActivity_nativeGoogleLoginComplete(JNIEnv* env, jobject, jint status,
                                                                                     jstring id, jstring token,
                                                                                     jstring authCode) {
    // The Java strings are local references that end with this call, so they are copied to
    // std::string before anything is posted.
    ZNative::nativeGoogleLoginComplete(status, toUtf8(*env, id), toUtf8(*env, token), toUtf8(*env, authCode));
}

JNIEXPORT void JNICALL Java_com_example_tarlow_AppActivity_onFacebookNativeResponse(JNIEnv* env, jobject,
                                                                                    jstring json) {
    ZNative::onFacebookNativeResponse(toUtf8(*env, json));
}

JNIEXPORT void JNICALL Java_com_example_tarlow_AppActivity_onIAPNativeResponse(JNIEnv* env, jobject, jstring json) {
    ZNative::onIAPNativeResponse(toUtf8(*env, json));
}
}
