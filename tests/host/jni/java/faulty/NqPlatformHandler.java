package com.marlwick.plinthlibs;

/** A Java side whose methods are missing, of the wrong signature, or failing. */
public final class NqPlatformHandler {
    static int getAppVersion() { return 2; }
    static String getChannelId() { return null; }
    static boolean showInterstitialByAdShowType(int type) { throw new IllegalStateException("no advertisement"); }
}
