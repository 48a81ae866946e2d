// The native methods of the Java bridge class.
#include <jni.h>

#include "host/HostCallbacks.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_marlwick_plinthlibs_NqPlatformHandler_commentEndHandle(JNIEnv*, jclass) {
    HostCallbacks::commentEnd();
}

JNIEXPORT jboolean JNICALL Java_com_marlwick_plinthlibs_NqPlatformHandler_shareGameHandle(JNIEnv*, jclass) {
    return HostCallbacks::shareGame();
}

JNIEXPORT void JNICALL Java_com_marlwick_plinthlibs_NqPlatformHandler_shareEndHandle(JNIEnv*, jclass) {
    HostCallbacks::shareEnd();
}

JNIEXPORT jboolean JNICALL Java_com_marlwick_plinthlibs_NqPlatformHandler_isInReview(JNIEnv*, jclass) {
    return HostCallbacks::isInReview();
}

// The Java class declares these two as well, but the game has nothing to do about them.
JNIEXPORT void JNICALL Java_com_marlwick_plinthlibs_NqPlatformHandler_purchaseSuccessHandle(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_marlwick_plinthlibs_NqPlatformHandler_wxShareEndHandle(JNIEnv*, jclass) {}

}  // extern "C"
