/*
 * Sets up the process-wide services for one run and takes them down again at its end.
 */
#include "engine/Runtime.h"

#include <random>

#include "engine/Stage.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

namespace engine {

Runtime::Runtime(const Settings& settings) {
    becomeMainThread();
    Files::setFolders(settings.resourceRoot, settings.writableFolder);
    setLanguage(settings.language);
    // The test is for a seed being present, not for its value, so a seed of 0 is used as given.
    seedRandom(settings.seed ? *settings.seed : std::random_device()());
    Clock::setVirtual(settings.virtualTime);
}

Runtime::~Runtime() {
    Stage::getInstance()->clear();
    // Each of these can free objects whose destructors leave more for the others.
    for (int before = -1; before != Object::getLiveCount();) {
        // The initial -1 guarantees a first pass, and a pass that leaves the count unchanged is
        // the last. If the first takes it from 5 to 2 and the second leaves it at 2, the loop ends
        // there.
        before = Object::getLiveCount();
        drainAutoreleasePool();
        Scheduler::sweep();
        releaseSingletons();
        dropPostedTasks();
    }
}

}  // namespace engine
