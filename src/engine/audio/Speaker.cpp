/*
 * Runs SDL_mixer on a thread of its own, fed by a queue of functions. The public calls append
 * orders under the mutex, and run takes them one by one until it meets an empty one. Music is
 * decoded piece by piece in the mixer's callback, while effects are decoded whole on first use and
 * kept by path.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/Music.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// 23 ms, about one frame.
constexpr int kBufferFrames = 1024;
// When all of these channels are busy, a further effect is not played.
constexpr int kEffectsAtOnce = 24;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA fills the terminal with complaints. It is SDL's library, so it may not be there.
void silenceAlsa() {
    using Handler = decltype(&ignoreComplaint);
    // Looks among the libraries already loaded, and gives null if none has the function.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

bool openMixer() {
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // With no changes allowed, SDL converts for the device itself, so the callback can count on
    // the decoder's own format.
    constexpr int kNoFormatChanges = 0;
    if (Mix_OpenAudioDevice(SoundDecoder::kSampleRate, AUDIO_S16SYS, SoundDecoder::kChannels, kBufferFrames, nullptr,
                            kNoFormatChanges) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectsAtOnce);
    return true;
}

/// Runs on the device's thread, which hands it silence.
void fillWithMusic(void* context, Uint8* bytes, int size) {
    Music& music = *static_cast<Music*>(context);
    // Leaving the buffer untouched plays silence and keeps the decoder's place in the piece.
    if (music.isPaused) return;
    // The size is in bytes: 4096 of them hold 2048 values, or 1024 stereo frames.
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t));
    if (music.decoder.read(samples) < samples.size()) music.hasEnded = true;
}

}  // namespace

// The thread member is declared last, so all that run uses exists before it starts, and the thread
// is joined before any of it is destroyed.
Speaker::Speaker() : thread_([this] { run(); }) {}

Speaker::~Speaker() {
    setMusic(nullptr);
    // An empty order ends the thread's loop once those ahead of it are done.
    give(nullptr);
}

void Speaker::setMusic(std::shared_ptr<Music> music) {
    give([this, music = std::move(music)] {
        // The hook is changed before music_ lets go of the old piece, because the callback holds
        // only a bare pointer to it.
        Mix_HookMusic(music ? fillWithMusic : nullptr, music.get());
        music_ = music;
    });
}

void Speaker::playEffect(std::string path, bool loop) {
    give([this, path = std::move(path), loop] {
        constexpr int kAnyChannel = -1;
        constexpr int kForever = -1;
        if (Mix_Chunk* chunk = loadEffect(path)) Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
    });
}

void Speaker::give(Order order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    hasOrder_.notify_one();
}

Speaker::Order Speaker::takeOrder() {
    std::unique_lock lock(mutex_);
    // The condition is tested under the lock, so an order given before the wait began is not
    // missed.
    hasOrder_.wait(lock, [this] { return !orders_.empty(); });
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
}

void Speaker::run() {
    const bool isOpen = openMixer();
    if (!isOpen) logWarning("playing without sound: {}", SDL_GetError());

    while (const Order order = takeOrder()) {
        // Without a device the orders are still taken and dropped, so the queue does not grow.
        if (isOpen) order();
    }
    if (isOpen) {
        // The chunks must be freed while the mixer is still open.
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_TLSCleanup();  // SDL does this only for the threads that it starts itself
}

// A file that gave no samples is remembered with a null chunk, so it is not decoded again at each
// request.
Mix_Chunk* Speaker::loadEffect(const std::string& path) {
    auto found = effects_.find(path);
    if (found == effects_.end()) {
        Effect effect{SoundDecoder(path, false).readAll(), {nullptr, Mix_FreeChunk}};
        if (!effect.samples.empty()) {
            auto* bytes = reinterpret_cast<Uint8*>(effect.samples.data());
            // The chunk refers to the samples without copying them. Moving the Effect into the map
            // keeps the vector's buffer where it is, so the pointer stays good.
            effect.chunk.reset(Mix_QuickLoad_RAW(bytes, std::span(effect.samples).size_bytes()));
        }
        found = effects_.emplace(path, std::move(effect)).first;
    }
    return found->second.chunk.get();
}

}  // namespace engine
