#include "engine/audio/Audio.h"

#include "engine/audio/Music.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (speaker_) return;
    speaker_ = std::make_unique<Speaker>();
    speaker_->setMusic(music_);
}

void Audio::playMusic(const std::string& path, bool loop) {
    setMusic(announce(path) ? std::make_shared<Music>(path, loop) : nullptr);
}

void Audio::stopMusic() {
    setMusic(nullptr);
}

void Audio::pauseMusic() {
    if (music_) music_->isPaused = true;
}

void Audio::resumeMusic() {
    if (music_) music_->isPaused = false;
}

bool Audio::isMusicPlaying() const {
    return music_ && !music_->isPaused && !music_->hasEnded;
}

int Audio::playEffect(const std::string& path, bool loop) {
    if (!announce(path)) return kNoEffect;
    if (speaker_) speaker_->playEffect(path, loop);
    return ++effectCount_;
}

bool Audio::announce(const std::string& path) const {
    if (!Files::isFile(path)) {
        logError("cannot play {}: there is no such file", path);
        return false;
    }
    if (observer_) observer_(path);
    return true;
}

void Audio::setMusic(std::shared_ptr<Music> music) {
    music_ = std::move(music);
    if (speaker_) speaker_->setMusic(music_);
}

}  // namespace engine
