#include "app/Program.h"

#include <cstdlib>

#include "app/KorvelloApp.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/FolderHold.h"
#include "engine/io/Store.h"
#include "engine/window/MainLoop.h"
#include "engine/window/MessageBox.h"
#include "engine/window/PictureMemory.h"
#include "shared/Texts.h"

using namespace engine;

int runProgram(const std::string& resourceRoot, std::unique_ptr<Host> host) {
    tuneMemoryForPictures();
    logDebug("main: starting");
    if (!Files::isFolder(resourceRoot)) {
        logError("there are no resources at {}", resourceRoot);
        return EXIT_FAILURE;
    }
    // Opened after the run begins, it still ends after it, as it must outlive every texture.
    std::unique_ptr<Window> window;
    const Runtime runtime(
        {.resourceRoot = resourceRoot, .writableFolder = Files::defaultWritableFolder(), .language = systemLanguage()});
    const auto hold = FolderHold::take(Files::getWritablePath());
    if (!hold) {
        showMessageBox("Korvello", localText("desktop_already_open"), localText("desktop_ok"));
        return EXIT_FAILURE;
    }
    // Before the window, so that a store that another process holds for a moment is waited for with no blank window.
    Store::getInstance();

    window = Window::open(KorvelloApp::getWindowSettings());
    if (!window) return EXIT_FAILURE;
    Host::install(std::move(host));
    window->setIcon("icon.png");
    Audio::getInstance()->openDevice();

    KorvelloApp application;
    application.onLaunched();
    runMainLoop(*window, application);
    return EXIT_SUCCESS;
}
