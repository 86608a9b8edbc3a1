/*
 * Runs the Android bridge against a real Java machine started inside the test program, with a host
 * activity on the class path that remembers its last call. The suite starts the machine once, and
 * loading the activity class loads the native library, which is linked into the program. The tests
 * send requests and questions through the bridge, and ask the activity itself what it heard or
 * holds. Answers from another Java thread are applied in a later frame, so the last test runs
 * frames before it looks for them.
 */
#include "core/native/android/NativeImplAndroid.h"
#include "server/FacebookManager.h"
#include "store/IAPManager.h"
#include "support/GameTest.h"
#include "support/RewardedPopup.h"

/// What `System.loadLibrary("tarlow")` calls when the library is part of the program.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_tarlow(JavaVM* machine, void* reserved) {
    JNI_OnLoad(machine, reserved);
    // A library linked into the program must report at least version 1.8, or the machine refuses
    // to load it.
    return JNI_VERSION_1_8;
}

namespace ZNative {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class AndroidBridgeTest : public support::GameTest {
protected:
    static void SetUpTestSuite() {
        std::string classPath = "-Djava.class.path=" + support::resourceFolder() + "/../tests/android";
        std::string checks = "-Xcheck:jni";
        // The options point into the two strings, which must live until the machine has been
        // created.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {checks.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* machine = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &arguments), JNI_OK);
        // Loading the activity loads the library, which learns of the machine.
        ASSERT_TRUE(static_cast<JNIEnv*>(env)->FindClass(NativeImplAndroid::kHostActivity));
    }

    std::string lastCall() const { return activity.ask("lastCall", ""s); }

    jni::JavaClass activity{NativeImplAndroid::kHostActivity};
    NativeImplAndroid bridge;
};

TEST_F(AndroidBridgeTest, RequestsReachTheirMethodsWithTheirArguments) {
    // Pairs a request with what the activity should have heard: the method's name and its
    // arguments, joined by bars, with enums as numbers. The 5,000,000,000 is beyond 32 bits, so it
    // arrives whole only as a 64-bit value.
    const std::pair<std::function<void()>, const char*> requests[] = {
        {[&] { bridge.resetNotificationData(); }, "resetNotificationData"},
        {[&] { bridge.doVibrate(); }, "doVibrate"},
        {[&] { bridge.openAppStore(""); }, "openAppStore|"},
        {[&] { bridge.openShareWindow("a", "b"); }, "openShareWindow|a|b"},
        {[&] { bridge.shareLogFile("a"); }, "shareLogFile|a"},
        {[&] { bridge.initAds(AD_NETWORK_UNITY, "a"); }, "initAds|2|a"},
        {[&] { bridge.loadAds(AD_NETWORK_ADMOB, AD_TYPE_INTERSTITIAL, "a"); }, "loadAds|1|4|a"},
        {[&] { bridge.showAds(AD_NETWORK_ADMOB, AD_TYPE_REWARDED, Tarlow::REWARD_PLACEMENT_INVENTORY); },
         "showAds|1|6|3"},
        {[&] { bridge.hideAds(AD_NETWORK_ADMOB, AD_TYPE_EXIT_BANNER); }, "hideAds|1|3"},
        {[&] { bridge.signInUser(); }, "signInUser"},
        {[&] { bridge.signOutUser(); }, "signOutUser"},
        {[&] { bridge.displayToast("a"); }, "displayToast|a"},
        {[&] { bridge.genricShare("{}", SHARE_TYPE_WHATSAPP); }, "genricShare|{}|5"},
        {[&] { bridge.scheduleLocalNotification(4, "a", "b", 5'000'000'000, -1, "{}"); },
         "scheduleLocalNotification|4|a|b|5000000000|-1|{}"},
        {[&] { bridge.unscheduleLocalNotification(4); }, "unscheduleLocalNotification|4"},
        {[&] { bridge.logEvent("a", "b", "c"); }, "logEvent|a|b|c"},
        {[&] { bridge.facebookCallFor("{}"); }, "facebookCallFor|{}"},
        {[&] { bridge.iapCallFor("{}"); }, "iapCallFor|{}"},
        {[&] { bridge.appsFlyerEvent("{}"); }, "appsFlyerEvent|{}"},
        {[&] { bridge.setFirebaseUserId("a"); }, "setFirebaseUserId|a"},
        {[&] { bridge.sendFirebaseLog("a"); }, "sendFirebaseLog|a"},
        {[&] { bridge.setFirebaseCustomKeys("a", "b"); }, "setFirebaseCustomKeys|a|b"},
        {[&] { bridge.requestConsentPopup(); }, "requestConsentPopup"},
        {[&] { bridge.revokePrivacyPolicy(); }, "revokePrivacyPolicy"},
    };
    for (const auto& [request, heard] : requests) {
        request();
        EXPECT_EQ(lastCall(), heard);
    }
}

TEST_F(AndroidBridgeTest, QuestionsGetTheHostsAnswers) {
    EXPECT_EQ(bridge.getUniqueID(), "from getUniqueID");
    EXPECT_EQ(bridge.getVersionCode(), "from getVersionCode");
    EXPECT_EQ(bridge.getBuildCode(), "from getBuildCode");
    EXPECT_EQ(bridge.getDeviceInfo(), "from getDeviceInfo");
    EXPECT_EQ(bridge.getPushID(), "from getPushID");
    EXPECT_EQ(bridge.getNotificationData(), "from getNotificationData");
    EXPECT_EQ(bridge.getCurrentOrientation(), 3);
    EXPECT_TRUE(bridge.isAdsLoaded(AD_NETWORK_UNITY, AD_TYPE_REWARDED));
    EXPECT_EQ(lastCall(), "isAdsLoaded|2|6");
    EXPECT_TRUE(bridge.isLocalNotificationSchedule(5));
    EXPECT_EQ(lastCall(), "isLocalNotificationSchedule|5");
    EXPECT_TRUE(bridge.isGDPRCountry());
    EXPECT_FALSE(bridge.isAppleSignInAvailable());
    // The last call is still the one before, so the Apple question was answered without asking the
    // activity.
    EXPECT_EQ(lastCall(), "isGDPRCountry");
}

TEST_F(AndroidBridgeTest, WhatIsMissingOrThrowsGivesTheDefault) {
    // The first class exists but has none of the methods; the second can't be found at all.
    for (const char* activityClass : {"java/lang/Object", "no/such/Activity"}) {
        NativeImplAndroid bare(activityClass);
        bare.logEvent("a", "b", "c");
        EXPECT_EQ(bare.getUniqueID(), "");
        EXPECT_EQ(bare.getVersionCode(), "1");
        EXPECT_EQ(bare.getBuildCode(), "1.0");
        EXPECT_EQ(bare.getCurrentOrientation(), -1);
        EXPECT_FALSE(bare.isGDPRCountry());
    }
    EXPECT_EQ(activity.ask("failure", 7), 7);
    EXPECT_EQ(activity.ask("nothing", "fallback"s), "fallback");
    // A Java exception left pending would spoil later JNI calls, so the failed questions above
    // must not leave one.
    EXPECT_FALSE(jni::environment()->ExceptionCheck());
}

TEST_F(AndroidBridgeTest, TextCrossesWholeInBothDirections) {
    // Holds a zero byte and characters of two, three and four bytes. JNI's own form of UTF-8
    // writes the zero as two bytes and the last character as two surrogates, so its bytes would
    // not match these. The s suffix keeps what follows the zero.
    const std::string sample = "a\0éह🂡"s;
    EXPECT_TRUE(activity.ask("isSample", false, sample));
    EXPECT_EQ(activity.ask("sample", ""s), sample);
    EXPECT_EQ(activity.ask("halfAnEmoji", ""s), "a\uFFFD");
    // The byte FF never occurs in UTF-8, so a replacement character must arrive in its place.
    bridge.displayToast("a\xFF");
    EXPECT_EQ(lastCall(), "displayToast|a\uFFFD");
}

// This thread never returns to Java, so a reference that a call left behind would keep its text alive.
TEST_F(AndroidBridgeTest, CallsLeaveNoReferencesBehind) {
    for (int i = 0; i < 1000; ++i) {
        bridge.logEvent("a", "b", "c");
        bridge.getPushID();
    }
    // The fallback differs from 0, so a question that fails can't pass for a count of none.
    EXPECT_EQ(activity.ask("textsHeld", -1), 0);
}

TEST_F(AndroidBridgeTest, AnswersFromAnotherThreadArriveInTheNextFrame) {
    launchEmpty();
    auto* wheel = open<support::RewardedPopup>(Tarlow::POPUP_ID_LUCKY_SPIN);
    const auto& facebook = *ZServer::FacebookManager::getInstance();

    activity.tell("answerFromAnotherThread");
    // The login must not show before a frame has run, even if the other thread has already
    // answered.
    EXPECT_FALSE(facebook.isLoggedIn());

    frames();
    EXPECT_EQ(game().GetDeviceOrientation(), 3);
    EXPECT_THAT(wheel->rewards, ElementsAre(1));
    EXPECT_EQ(facebook.userID, "🂡");
    EXPECT_TRUE(IAPManager::getInstance()->getIsIapInitialized());
}

}  // namespace
}  // namespace ZNative
