/*
 * Plays three tiny files through the sound engine and checks which music starts, as the audio
 * observer lists it, and which switches survive a kill. Music and effects have a switch each, and
 * sound counts as on while at least one of them is. The second test restarts after each change, so
 * a switch that was not flushed at once would be missing from the store.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "shared/NqSoundEngine.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class NqSoundEngineTest : public EngineTest {
protected:
    NqSoundEngineTest() {
        settings.resourceRoot = folder.getPath();
        // The base class has already started a runtime on the real resources, so the new root
        // needs a second start; the observer is set after it.
        restart();
        for (const char* name : {"hall.mp3", "game.mp3", "tap.wav"})
            engine::Files::writeAtomically(name, "RIFF....WAVE");
        engine::Audio::getInstance()->setObserver([this](const std::string& path) { started.push_back(path); });
    }

    static bool isMusicPlaying() { return engine::Audio::getInstance()->isMusicPlaying(); }

    std::vector<std::string> started;
};

TEST_F(NqSoundEngineTest, SwitchingMusicOnPlaysWhatWasLastAskedFor) {
    NqSoundEngine::setSoundEnable(false);
    // Nothing has been asked for yet, so this starts nothing. The two switches after playBGM find
    // the music playing and do not start it again.
    NqSoundEngine::setSoundEnable(true);
    NqSoundEngine::playBGM("hall.mp3", true);
    NqSoundEngine::setBGMEnable(true);
    NqSoundEngine::setSoundEnable(true);
    EXPECT_THAT(started, ElementsAre("hall.mp3"));

    NqSoundEngine::setSoundEnable(false);
    NqSoundEngine::playBGM("game.mp3", true);
    EXPECT_FALSE(isMusicPlaying());
    // A request made while the sound is off is remembered, and starts as soon as music is switched
    // on.
    NqSoundEngine::setBGMEnable(true);
    EXPECT_TRUE(isMusicPlaying());

    NqSoundEngine::stopBGM();
    NqSoundEngine::setEffectEnable(true);
    EXPECT_FALSE(isMusicPlaying());
    NqSoundEngine::setBGMEnable(false);
    // stopBGM ends the music but does not forget it: off and on again starts game.mp3 a second
    // time.
    NqSoundEngine::setBGMEnable(true);
    EXPECT_THAT(started, ElementsAre("hall.mp3", "game.mp3", "game.mp3"));
}

TEST_F(NqSoundEngineTest, EverySwitchIsStoredAtOnceAndSoundFollowsTheOtherTwo) {
    const struct {
        void (*set)(bool);
        bool on, sound, music, effects;
    } steps[] = {
        {NqSoundEngine::setEffectEnable, false, true, true, false},
        {NqSoundEngine::setBGMEnable, false, false, false, false},
        {NqSoundEngine::setEffectEnable, true, true, false, true},
        {NqSoundEngine::setSoundEnable, true, true, false, true},
        {NqSoundEngine::setSoundEnable, false, false, false, false},
        {NqSoundEngine::setSoundEnable, true, true, true, true},
    };
    // Each step builds on the one before. Switching sound on while it is on already leaves music
    // off (the fourth step); after it was off, it brings both others back (the last).
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.set(step.on);
        restart();
        EXPECT_EQ(engine::Store::getInstance()->getValues(), (engine::StoredValues{{"nqsound_djadda", step.sound},
                                                                                   {"nqsound_ihisfk", step.music},
                                                                                   {"nqsound_dafead", step.effects}}));
        EXPECT_EQ(NqSoundEngine::isSoundEnable(), step.sound);
        EXPECT_EQ(NqSoundEngine::playGameEffect("tap.wav") != -1, step.effects);
        NqSoundEngine::playBGM("hall.mp3", true);
        EXPECT_EQ(isMusicPlaying(), step.music);
    }
}

}  // namespace
