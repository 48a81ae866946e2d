package com.marlwick.plinthlibs;

import java.util.Arrays;
import java.util.StringJoiner;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.stream.Collectors;

/** A Java side that notes what it is asked and what it is answered. */
public final class NqPlatformHandler {
    private static final ConcurrentLinkedQueue<String> notes = new ConcurrentLinkedQueue<>();

    static {
        System.loadLibrary("korvello_jni");
    }

    static native void commentEndHandle();
    static native boolean shareGameHandle();
    static native void shareEndHandle();
    static native boolean isInReview();
    static native void purchaseSuccessHandle();
    static native void wxShareEndHandle();

    static String getAppVersion() { return "2.5"; }
    static String getChannelId() { return "é棋\uD83C\uDFB2\0\uD83C"; }
    static void showToast(String text) { note("showToast", text); }
    static void showCommentDialog(String text) { note("showCommentDialog", text); }
    static void showShareDialog(String text, String url) { note("showShareDialog", text, url); }
    static void simpleShareGame(String text) { note("simpleShareGame", text); }
    static void openWebUrl(String url) { note("openWebUrl", url); }
    static void showWebDialog(String message, String url, boolean force) { note("showWebDialog", message, url, force); }
    static void viewAppInStore() { note("viewAppInStore"); }
    static void showExitView() { note("showExitView"); }
    static void loadInterstitialByAdShowType(int type) { note("loadInterstitialByAdShowType", type); }
    static boolean showInterstitialByAdShowType(int type) { return type == 3; }

    // For the tests.

    static void callBack() {
        commentEndHandle();
        purchaseSuccessHandle();
        wxShareEndHandle();
        shareEndHandle();
        note("answers", shareGameHandle(), isInReview());
    }

    static void callBackFromAnotherThread() {
        new Thread(NqPlatformHandler::callBack).start();
    }

    /** One to a line. */
    static String takeNotes() {
        StringJoiner lines = new StringJoiner("\n");
        while (!notes.isEmpty()) lines.add(notes.remove());
        return lines.toString();
    }

    /** Spells out what is not ASCII, so that a fault on the way in cannot be undone on the way out. */
    private static void note(String method, Object... values) {
        notes.add(method + Arrays.toString(values).codePoints()
                .mapToObj(c -> c < 128 ? Character.toString(c) : String.format("<%X>", c))
                .collect(Collectors.joining()));
    }
}
