// All music and effects go through here, under the player's three stored switches: music, effects, and sound, which
// governs both. It remembers the music that a screen asked for, to play it when music is switched on again.
#pragma once

#include <string>

#include "engine/core/Singleton.h"

class NqSoundEngine : public engine::Singleton<NqSoundEngine> {
public:
    NqSoundEngine();

    static void playBGM(const std::string& path, bool loop);
    static void stopBGM();
    /// The effect's identifier, or -1 if nothing was played.
    static int playGameEffect(const std::string& path, bool loop = false);

    /// Sets all three switches.
    static void setSoundEnable(bool on);
    // After either of these, sound is on exactly if music or effects are.
    static void setBGMEnable(bool on);
    static void setEffectEnable(bool on);

    static bool isSoundEnable() { return getInstance()->isSoundEnable_; }
    static bool isBGMEnable() { return getInstance()->isBGMEnable_; }
    static bool isEffectEnable() { return getInstance()->isEffectEnable_; }

private:
    void setSwitches(bool isMusicOn, bool isEffectOn);
    /// Starts the remembered music from its beginning if the switches allow it, and otherwise stops it.
    void updateMusic() const;

    bool isSoundEnable_;
    bool isBGMEnable_;
    bool isEffectEnable_;
    std::string curBGM_;
    bool isLoop_ = false;
};
