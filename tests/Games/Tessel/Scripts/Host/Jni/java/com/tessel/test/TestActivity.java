package com.tessel.test;

import com.quenoth.toponsdk.HttpCallBackInterface;
import com.tessel.engine.TesselPlayer;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentHashMap;

/**
 * A host activity for the bridge's tests. It answers like the phone's: the configuration, the
 * tokens, server posts answered on a thread of its own, ads reported by host messages from
 * another thread, and a "clipboard" service. It notes every host call in a journal.
 */
public final class TestActivity {
    private final List<String> journal = Collections.synchronizedList(new ArrayList<>());
    private final Map<String, String> replies = new ConcurrentHashMap<>();
    private final FakeClipboard clipboard = new FakeClipboard();
    private volatile HttpCallBackInterface lastCallback;

    /** Makes a fresh activity the player's current one. */
    public static void install() {
        TesselPlayer.currentActivity = new TestActivity();
    }

    /** Leaves the player without an activity, as before the host has set one. */
    public static void uninstall() {
        TesselPlayer.currentActivity = null;
    }

    // The host's methods.

    public String appConfig() {
        note("appConfig");
        return "30#60";
    }

    public String appToken() {
        return "token-1";
    }

    public String userOpenid() {
        return "openid-1";
    }

    public String getUniqueId() {
        return "device-1";
    }

    public String currentDeviceLanguage() {
        return "en";
    }

    /** Answers with the reply set for the request name, or fails with 404 without one. */
    public void marsHttpPost(String name, HashMap<String, String> fields,
                             HttpCallBackInterface callback) {
        note("marsHttpPost " + name + " " + new TreeMap<>(fields));
        lastCallback = callback;
        final String reply = replies.get(name);
        onHostThread("host-http", () -> {
            if (reply != null) {
                callback.onSuccess(reply);
            } else {
                callback.onFailure(404, "no server answer for " + name);
            }
            note("callback returned");
        });
    }

    public void showRewardAds(String receiver, String adsIndex) {
        note("showRewardAds " + receiver + " " + adsIndex);
        onHostThread("host-ads", () -> {
            TesselPlayer.sendMessage(receiver, "onReward", "");
            TesselPlayer.sendMessage(receiver, "adsClose", "");
        });
    }

    public void showInterstitialAds(String receiver, String adsIndex) {
        note("showInterstitialAds " + receiver + " " + adsIndex);
        onHostThread("host-ads", () -> {
            TesselPlayer.sendMessage(receiver, "interstitialAdShow", "");
            TesselPlayer.sendMessage(receiver, "adsClose", "");
        });
    }

    public void showBannerAds(int which) {
        note("showBannerAds " + which);
    }

    public void removeBannerAds() {
        note("removeBannerAds");
    }

    public void vibrate() {
        note("vibrate");
    }

    public void showUserInfo() {
        note("showUserInfo");
    }

    public void loadWebview(String urlInfo) {
        if (!urlInfo.startsWith("https://")) {
            throw new IllegalArgumentException("not a web page: " + urlInfo);
        }
        note("loadWebview " + urlInfo);
    }

    public Object getSystemService(String name) {
        return "clipboard".equals(name) ? clipboard : null;
    }

    // What the tests set and read.

    public void reply(String requestName, String json) {
        replies.put(requestName, json);
    }

    /** Calls the last post's callback once more, as a faulty host would. */
    public void callLastCallbackAgain() {
        lastCallback.onSuccess("{\"again\":1}");
        note("second callback returned");
    }

    /** A message for a receiver named null, as a faulty host would send. */
    public void sendMessageWithoutReceiver() {
        TesselPlayer.sendMessage(null, "onReward", "");
    }

    public String journal() {
        synchronized (journal) {
            return String.join("\n", journal);
        }
    }

    public String clipboardText() {
        return clipboard.text();
    }

    private void note(String line) {
        journal.add(line);
    }

    private static void onHostThread(String name, Runnable work) {
        new Thread(work, name).start();
    }
}
