/*
 * Passes music and effects on to the audio engine as far as three switches allow, which are read
 * from the store on construction. Each setter works out a whole set of switches and hands it to
 * setSwitches(), which stores it. The setters that can affect music then call updateMusic() to
 * bring playback into line.
 */
#include "shared/NqSoundEngine.h"

#include "engine/audio/Audio.h"
#include "engine/io/Store.h"

using engine::Audio;
using engine::Store;

namespace {

constexpr const char* data_sound = "nqsound_djadda";
constexpr const char* data_bgm = "nqsound_ihisfk";
constexpr const char* data_effect = "nqsound_dafead";

}  // namespace

NqSoundEngine::NqSoundEngine()
    : isSoundEnable_(Store::getInstance()->getBool(data_sound, true)),
      isBGMEnable_(Store::getInstance()->getBool(data_bgm, true)),
      isEffectEnable_(Store::getInstance()->getBool(data_effect, true)) {}

void NqSoundEngine::playBGM(const std::string& path, bool loop) {
    NqSoundEngine& self = *getInstance();
    self.curBGM_ = path;
    self.isLoop_ = loop;
    self.updateMusic();
}

// Leaves curBGM_ as it is, so switching music off and on afterwards starts the stopped track
// again.
void NqSoundEngine::stopBGM() {
    Audio::getInstance()->stopMusic();
}

int NqSoundEngine::playGameEffect(const std::string& path, bool loop) {
    return isSoundEnable() && isEffectEnable() ? Audio::getInstance()->playEffect(path, loop) : Audio::kNoEffect;
}

void NqSoundEngine::setSoundEnable(bool on) {
    // With only effects on, sound already counts as on, so switching it on returns here and music
    // stays off.
    if (on == isSoundEnable()) return;
    getInstance()->setSwitches(on, on);
    getInstance()->updateMusic();
}

void NqSoundEngine::setBGMEnable(bool on) {
    if (on == isBGMEnable()) return;
    getInstance()->setSwitches(on, isEffectEnable());
    getInstance()->updateMusic();
}

void NqSoundEngine::setEffectEnable(bool on) {
    // There is no updateMusic() here: whether music may play has not changed, and the call would
    // start the running track over.
    if (on != isEffectEnable()) getInstance()->setSwitches(isBGMEnable(), on);
}

void NqSoundEngine::setSwitches(bool isMusicOn, bool isEffectOn) {
    isSoundEnable_ = isMusicOn || isEffectOn;
    isBGMEnable_ = isMusicOn;
    isEffectEnable_ = isEffectOn;

    Store& store = *Store::getInstance();
    store.setBool(data_sound, isSoundEnable_);
    store.setBool(data_bgm, isBGMEnable_);
    store.setBool(data_effect, isEffectEnable_);
    // Flushed once, after all three are set, so that the stored switches agree with each other.
    store.flush();
}

void NqSoundEngine::updateMusic() const {
    if (isSoundEnable_ && isBGMEnable_ && !curBGM_.empty()) {
        Audio::getInstance()->playMusic(curBGM_, isLoop_);
    } else {
        stopBGM();
    }
}
