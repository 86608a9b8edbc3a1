package com.example.tarlow;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** A host activity that notes what it is asked. */
public class AppActivity {
    static {
        System.loadLibrary("tarlow");
    }

    static native void nativeOrientationChanged(int orientation);
    static native void rewardVideoAdsFinished(int placement, int rewarded);
    static native void nativeGoogleLoginComplete(int status, String id, String token, String authCode);
    static native void onFacebookNativeResponse(String json);
    static native void onIAPNativeResponse(String json);

    static String getUniqueID() { return hear("getUniqueID"); }
    static String getVersionCode() { return hear("getVersionCode"); }
    static String getBuildCode() { return hear("getBuildCode"); }
    static String getDeviceInfo() { return hear("getDeviceInfo"); }
    static String getPushID() { return hear("getPushID"); }
    static String getNotificationData() { return hear("getNotificationData"); }
    static int getCurrentOrientation() { hear("getCurrentOrientation"); return 3; }
    static void resetNotificationData() { hear("resetNotificationData"); }
    static void doVibrate() { hear("doVibrate"); }
    static void openAppStore(String link) { hear("openAppStore", link); }
    static void openShareWindow(String title, String message) { hear("openShareWindow", title, message); }
    static void shareLogFile(String path) { hear("shareLogFile", path); }
    static void initAds(int network, String appId) { hear("initAds", network, appId); }
    static void loadAds(int network, int adType, String adUnitId) { hear("loadAds", network, adType, adUnitId); }
    static void showAds(int network, int adType, int placement) { hear("showAds", network, adType, placement); }
    static void hideAds(int network, int adType) { hear("hideAds", network, adType); }
    static boolean isAdsLoaded(int network, int adType) { hear("isAdsLoaded", network, adType); return true; }
    static void signInUser() { hear("signInUser"); }
    static void signOutUser() { hear("signOutUser"); }
    static void displayToast(String text) { hear("displayToast", text); }
    static void genricShare(String json, int type) { hear("genricShare", json, type); }
    static void scheduleLocalNotification(
            int id, String title, String message, long delayMillis, int repeat, String json) {
        hear("scheduleLocalNotification", id, title, message, delayMillis, repeat, json);
    }
    static void unscheduleLocalNotification(int id) { hear("unscheduleLocalNotification", id); }
    static boolean isLocalNotificationSchedule(int id) { hear("isLocalNotificationSchedule", id); return true; }
    static void logEvent(String name, String value, String parameter) { hear("logEvent", name, value, parameter); }
    static void facebookCallFor(String json) { hear("facebookCallFor", json); }
    static void iapCallFor(String json) { hear("iapCallFor", json); }
    static void appsFlyerEvent(String json) { hear("appsFlyerEvent", json); }
    static void setFirebaseUserId(String userId) { hear("setFirebaseUserId", userId); }
    static void sendFirebaseLog(String line) { hear("sendFirebaseLog", line); }
    static void setFirebaseCustomKeys(String key, String value) { hear("setFirebaseCustomKeys", key, value); }
    static boolean isGDPRCountry() { hear("isGDPRCountry"); return true; }
    static void requestConsentPopup() { hear("requestConsentPopup"); }
    static void revokePrivacyPolicy() { hear("revokePrivacyPolicy"); }

    // What the tests ask.

    private static final List<WeakReference<Object>> texts = new ArrayList<>();
    private static String lastCall = "";

    private static String hear(String method, Object... arguments) {
        lastCall = method;
        for (Object argument : arguments) {
            lastCall += "|" + argument;
            if (argument instanceof String) texts.add(new WeakReference<>(argument));
        }
        String answer = "from " + method;
        texts.add(new WeakReference<>(answer));
        return answer;
    }

    static String lastCall() { return lastCall; }

    /** Of the texts that crossed the bridge, those that something still refers to. */
    static int textsHeld() {
        System.gc();
        return (int) texts.stream().filter(text -> text.get() != null).count();
    }

    static boolean isSample(String text) { return text.equals(sample()); }
    static String sample() { return "a\0\u00e9\u0939\ud83c\udca1"; }
    static String halfAnEmoji() { return "a\ud83c"; }
    static String nothing() { return null; }
    static int failure() { throw new IllegalStateException("thrown on purpose"); }

    static void answerFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            nativeOrientationChanged(1);
            nativeOrientationChanged(3);
            rewardVideoAdsFinished(2, 1);
            nativeGoogleLoginComplete(0, null, "", "");
            onFacebookNativeResponse("{\"func\":\"refresh\",\"isLogin\":true,\"userID\":\"\ud83c\udca1\"}");
            onIAPNativeResponse("{\"func\":\"connect\",\"isConnect\":false}");
        });
        thread.start();
        thread.join();
    }
}
