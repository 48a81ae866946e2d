/*
 * Checks that a requested file looks like a sound, tells the observer, and passes the request to
 * the speaker if there is one. The current music is shared with the speaker through a Music
 * object, whose atomic flags carry pausing and ending between the threads. Music and effects are
 * accepted without a speaker too, so callers need not know whether the device was opened.
 */
#include "engine/audio/Audio.h"

#include <fstream>

#include "engine/audio/Music.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Only the speaker decodes, and there may be none; this much is cheap enough to check wherever a sound is asked for.
bool beginsLikeSound(const std::string& path) {
    char bytes[12];
    // A file shorter than 12 bytes fails this read just as a missing one does.
    if (!std::ifstream(Files::fullPath(path), std::ios::binary).read(bytes, sizeof bytes)) return false;

    const std::string_view start(bytes, sizeof bytes);
    // RIFF fills bytes 0 to 3 and WAVE bytes 8 to 11, which are the last of the 12 read.
    const bool isWav = start.starts_with("RIFF") && start.ends_with("WAVE");
    // Without an ID3 tag, an mp3 starts with a frame header whose first eleven bits are set: 0xFF,
    // then for instance 0xFB, whose top three bits give 0xE0.
    const bool isMp3 = start.starts_with("ID3") || (start[0] == '\xFF' && (start[1] & 0xE0) == 0xE0);
    const bool isM4a = start.substr(4).starts_with("ftyp");
    return isWav || isMp3 || isM4a;
}

}  // namespace

// Defined here, where Speaker is a complete type, as the unique_ptr to it requires.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (speaker_) return;
    speaker_ = std::make_unique<Speaker>();
    // Music that was started before the device was opened is handed over now.
    speaker_->setMusic(music_);
}

void Audio::playMusic(const std::string& path, bool loop) {
    // A file that is refused also stops the music that was playing.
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
    // Counting starts at 1, so a number never equals kNoEffect, and it goes on without a speaker.
    return ++effectCount_;
}

bool Audio::announce(const std::string& path) const {
    if (!beginsLikeSound(path)) {
        logError("cannot play {}: {}", path,
                 Files::isFile(path) ? "it is no wav, mp3 or m4a" : "there is no such file");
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
