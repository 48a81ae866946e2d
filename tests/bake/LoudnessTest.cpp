#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/Loudness.h"

namespace {

/// A tone of `hertz` at `amplitude`, in each of `channels`, with `silence` seconds of nothing after it. It fades in
/// and out over 10 ms, as an abrupt edge would ring above its amplitude.
bake::Audio tone(double hertz, double amplitude, double seconds, int channels = 1, double phase = 0,
                 double silence = 0) {
    bake::Audio audio{.channels = channels};
    const size_t frames = audio.samplesIn(seconds) / channels;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / bake::kSampleRate;
        const double fade = std::min({1.0, t / 0.01, (seconds - t) / 0.01});
        const auto sample = static_cast<float>(fade * amplitude * std::sin(2 * std::numbers::pi * hertz * t + phase));
        for (int channel = 0; channel < channels; ++channel) audio.samples.push_back(sample);
    }
    audio.samples.resize(audio.samples.size() + audio.samplesIn(silence));
    return audio;
}

TEST(LoudnessTest, MeasuresTonesAsTheStandardDoes) {
    const struct {
        const char* name;
        bake::Audio audio;
        double integrated, momentaryMax, truePeak;
    } cases[] = {
        // A tone at 1 kHz reads 3 dB under its peak in one channel, and each further channel adds its own.
        {"1 kHz", tone(1000, 0.1, 10), -23.0, -23.0, -20.0},
        {"1 kHz in stereo", tone(1000, 0.1, 10, 2), -20.0, -20.0, -20.0},
        // The weighting lifts the treble and takes the deep bass away.
        {"8 kHz", tone(8000, 0.1, 10), -19.7, -19.7, -20.0},
        {"25 Hz", tone(25, 0.1, 10), -34.1, -34.1, -20.0},
        // Silence is left out of the integrated loudness, not averaged in; only the blocks across the end of the tone
        // count, a little softer.
        {"1 kHz, then silence", tone(1000, 0.1, 4, 1, 0, 16), -23.2, -23.0, -20.0},
        // A short sound is heard as if silence filled the rest of the 400 ms: a quarter of it, less its fades.
        {"100 ms of 1 kHz", tone(1000, 0.1, 0.1), -29.6, -29.6, -20.0},
        // At a quarter of the sample rate, shifted by 45 degrees, every sample misses the crest by 3 dB.
        {"between samples", tone(bake::kSampleRate / 4.0, 1, 1, 1, std::numbers::pi / 4), 0.3, 0.3, 0.0},
    };
    for (const auto& example : cases) {
        const bake::Loudness heard = bake::Loudness::of(example.audio);
        EXPECT_NEAR(heard.integrated, example.integrated, 0.1) << example.name;
        EXPECT_NEAR(heard.momentaryMax, example.momentaryMax, 0.1) << example.name;
        EXPECT_NEAR(heard.truePeak, example.truePeak, 0.1) << example.name;
    }
}

}  // namespace
