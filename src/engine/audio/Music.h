// A piece of music that has been started. The main thread and the speaker share it.
#pragma once

#include <atomic>
#include <string>
#include <utility>

#include "engine/audio/SoundDecoder.h"

namespace engine {

struct Music {
    Music(std::string path, bool loop) : decoder(std::move(path), loop) {}

    SoundDecoder decoder;  ///< The speaker's alone.
    std::atomic<bool> isPaused = false;
    std::atomic<bool> hasEnded = false;
};

}  // namespace engine
