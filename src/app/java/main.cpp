#include <cstdlib>

#include "app/Program.h"
#include "host/jni/JavaText.h"
#include "host/jni/JniHost.h"

/// `static native int run(String resourceRoot)`: the thread that calls it becomes the game's main thread.
extern "C" JNIEXPORT jint JNICALL Java_com_marlwick_plinthlibs_Launcher_run(JNIEnv* env, jclass, jstring resourceRoot) {
    JavaVM* machine = nullptr;
    if (!resourceRoot || env->GetJavaVM(&machine) != JNI_OK) return EXIT_FAILURE;
    // Java may end the process from any thread, and destructors of statics would then run under the game's feet.
    on_exit([](int status, void*) { std::_Exit(status); }, nullptr);
    return runProgram(fromJavaString(*env, resourceRoot), std::make_unique<JniHost>(*machine));
}
