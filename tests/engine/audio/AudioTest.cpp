/*
 * Checks decoding and playback against tones that ffmpeg makes. SoundDecoder is compared directly
 * with the sine it should return, while Audio, a single shared instance, is tried once without a
 * device and once with SDL writing its output to a file. Playback runs on its own time, so those
 * checks poll through eventually. Errors are expected in the log, where tookErrorAbout looks for
 * the file's name.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr double kPitch = 440;
// Half of the 16-bit full scale, to match the /2 in the ffmpeg expression.
constexpr double kAmplitude = 16384;
/// A whole number of waves, and of no codec's blocks.
constexpr double kSeconds = 0.5;
// Counts samples of all channels, not frames.
constexpr std::size_t kSampleCount = kSeconds * SoundDecoder::kSampleRate * SoundDecoder::kChannels;

bool eventually(const std::function<bool()>& condition) {
    // Gives up after 6000 waits of 5 ms, about 30 seconds.
    for (int tries = 0; tries < 6000; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class AudioTest : public EngineTest {
protected:
    static Audio& audio() { return *Audio::getInstance(); }

    std::string makeTone(const std::string& name, int rate = SoundDecoder::kSampleRate) {
        std::string path = folder.getPath() + name;
        const std::string command =
            fmt::format("ffmpeg -nostdin -v error -f lavfi -i 'aevalsrc=sin(2*PI*{}*t)/2:c=stereo:s={}:d={}' '{}'",
                        kPitch, rate, kSeconds, path);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }

    /// Has SDL write what it would play into a file.
    void openRecorder() {
        // SDL reads these variables when its audio starts, so they must be set before the device
        // is opened.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), true);
        audio().openDevice();
    }

    /// How many bytes of the recording are not silence.
    std::size_t heard() const {
        // The file may not exist yet, which counts as nothing heard. Zero bytes inside the tone's
        // own samples are left out as well, so a full tone gives somewhat less than its size.
        const std::string bytes = Files::isFile(recording_) ? Files::read(recording_).value_or("") : "";
        return bytes.size() - std::count(bytes.begin(), bytes.end(), '\0');
    }

private:
    std::string recording_ = folder.getPath() + "recording.raw";
};

TEST_F(AudioTest, EveryFormatDecodesToItsSoundAndLoopsWithoutASeam) {
    const std::pair<const char*, int> files[] = {
        {"a.wav", 44100}, {"b.wav", 22050}, {"a.mp3", 44100}, {"b.mp3", 48000}, {"a.m4a", 44100}};
    for (const auto& [name, rate] : files) {
        const std::string path = makeTone(name, rate);
        EXPECT_NEAR(SoundDecoder(path, false).readAll().size(), kSampleCount, 4) << name;

        // Three and a half rounds cross the seam three times. As 440 Hz for 0.5 s is 220 whole
        // waves, one unbroken sine fits all rounds, and a sample lost or added at a seam shifts
        // everything after it, adding up from seam to seam.
        std::vector<std::int16_t> samples(kSampleCount * 7 / 2);
        ASSERT_EQ(SoundDecoder(path, true).read(samples), samples.size()) << name;
        double worst = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Channels are interleaved and carry the same tone, so the samples of one frame share
            // a phase.
            const std::size_t frame = i / SoundDecoder::kChannels;
            const double phase = 2 * std::numbers::pi * kPitch * frame / SoundDecoder::kSampleRate;
            worst = std::max(worst, std::abs(samples[i] - kAmplitude * std::sin(phase)));
        }
        EXPECT_LT(worst, kAmplitude * 0.2) << name;
    }
}

TEST_F(AudioTest, ABadFileIsNamedInTheLogAndNowhereElse) {
    const std::string header = Files::read(makeTone("good.wav")).value_or("").substr(0, 78);
    // An empty file, bytes of no format, and the mere start of a good WAV. They are opened as
    // loops, so a read that finds no sound must return 0 and not go round for ever.
    const std::pair<const char*, std::string> files[] = {
        {"empty.mp3", ""}, {"noise.m4a", std::string(3000, 'x')}, {"hollow.wav", header}};
    // Capturing starts before any file is opened, so a message that a decoding library prints by
    // itself fails the test.
    testing::internal::CaptureStderr();
    for (const auto& [name, bytes] : files) {
        Files::writeAtomically(folder.getPath() + name, bytes);
        std::int16_t samples[64];
        EXPECT_EQ(SoundDecoder(folder.getPath() + name, true).read(samples), 0U);
        EXPECT_TRUE(tookErrorAbout(name));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AudioTest, WithoutADeviceItKeepsItsStateAndReportsBadFiles) {
    const std::string tone = makeTone("tone.wav");
    setenv("SDL_AUDIODRIVER", "none", true);
    audio().openDevice();
    std::vector<std::string> started;
    audio().setObserver([&started](const std::string& path) { started.push_back(path); });

    audio().playMusic(tone, true);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().pauseMusic();
    // Playing again while paused must start the music, not inherit the pause.
    audio().playMusic(tone, true);
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    // After a stop there is nothing left to resume, unlike after a pause.
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_NE(audio().playEffect(tone), audio().playEffect(tone));

    Files::writeAtomically(folder.getPath() + "empty.mp3", "");
    Files::writeAtomically(folder.getPath() + "noise.m4a", std::string(3000, 'x'));
    for (const char* name : {"absent.wav", "empty.mp3", "noise.m4a"}) {
        EXPECT_EQ(audio().playEffect(folder.getPath() + name), Audio::kNoEffect);
        EXPECT_TRUE(tookErrorAbout(name));
        audio().playMusic(folder.getPath() + name, true);
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_TRUE(tookErrorAbout(name));
    }
    // Two starts of music and two effects; resuming is not a start, and the bad files never reach
    // the observer.
    EXPECT_THAT(started, testing::ElementsAre(tone, tone, tone, tone));
}

TEST_F(AudioTest, MusicAndEffectsReachTheDevice) {
    const std::string effect = makeTone("effect.m4a");
    const std::string broken = folder.getPath() + "broken.wav";
    Files::writeAtomically(broken, "RIFF....WAVE, and then no sound");
    // The tenth taken off allows for the zero bytes that heard leaves out.
    constexpr std::size_t kMostOfATone = kSampleCount * sizeof(std::int16_t) * 0.9;

    // The music starts before there is a device, and must be playing once one opens. It does not
    // loop, so it ends by itself when the device has taken it all.
    audio().playMusic(makeTone("music.mp3"), false);
    openRecorder();
    EXPECT_TRUE(eventually([] { return !audio().isMusicPlaying(); }));
    EXPECT_TRUE(eventually([this] { return heard() > kMostOfATone; }));

    // The broken effect goes first, to show that it does not hold up the good one. The recording
    // must then hold both tones, hence twice the amount.
    audio().playEffect(broken);
    audio().playEffect(effect);
    EXPECT_TRUE(eventually([this] { return heard() > 2 * kMostOfATone; }));
    EXPECT_TRUE(tookErrorAbout("broken.wav"));
}

}  // namespace
}  // namespace engine
