package com.marlwick.plinthlibs;

/** Runs the game out of the shared library, calls all six callbacks from another thread, and prints what came of it. */
public final class Launcher {
    private static native int run(String resourceRoot);

    public static void main(String[] arguments) {
        System.loadLibrary("korvello_jni");
        new Thread(Launcher::callUntilTheGameAnswers).start();
        Runtime.getRuntime().halt(run(arguments[0]));
    }

    private static void callUntilTheGameAnswers() {
        String notes = "";
        while (!notes.matches("(?s).*showToast.*answers.*")) {
            NqPlatformHandler.callBack();
            notes += NqPlatformHandler.takeNotes();
        }
        System.out.println(notes);
        Runtime.getRuntime().halt(0);
    }
}
