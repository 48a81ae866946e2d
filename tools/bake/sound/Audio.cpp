/*
 * Measures, levels, mixes and trims sound in memory, and passes it to sox and ffmpeg for effects
 * and file formats. The sound travels to and from those programs as headerless 32-bit floats in
 * scratch files, so the rate and channel count must be given on each command line. Lengths and
 * offsets count samples over all channels, not frames.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "bake/Failure.h"

namespace bake {
namespace {

constexpr double kCeiling = -2;  // decibels; peaks between samples and lossy coding reach higher
constexpr double kAttackSeconds = 0.002;
constexpr double kReleaseSeconds = 0.01;
constexpr int kLevellingRounds = 8;
constexpr double kInaudible = -50;
constexpr double kSilence = -90;
constexpr double kFadeSeconds = 0.01;

const std::map<Path, std::string> kEncoders = {{".wav", "-c:a pcm_s16le"},
                                               {".mp3", "-c:a libmp3lame -b:a 128k -compression_level 7"},
                                               {".m4a", "-c:a aac -b:a 128k"}};

Path writeRaw(const Job& job, const Audio& audio) {
    Path file = job.scratch("in.f32");
    writeFile(file, {reinterpret_cast<const char*>(audio.samples.data()), audio.samples.size() * sizeof(float)});
    return file;
}

Audio readRaw(const Path& file, int channels) {
    const std::string bytes = readFile(file);
    // Bytes that do not fill a whole float at the end are left out: 10 bytes give 2 samples.
    Audio result{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(result.samples.data(), bytes.data(), result.samples.size() * sizeof(float));
    return result;
}

Strings join(std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

double gainOf(double decibels) {
    // These are decibels of amplitude, so -20 gives 0.1.
    return std::pow(10, decibels / 20);
}

size_t Audio::samplesIn(double seconds) const {
    if (seconds < 0) fail("a time cannot be negative");
    // Rounding comes before the multiplication, so the result is always a whole number of frames:
    // 0.01 s of stereo is 441 frames, or 882 samples.
    return std::lround(seconds * kSampleRate) * channels;
}

float Audio::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Audio::loudness(double seconds) const {
    const size_t window = samplesIn(seconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The sum slides along: each step adds the newest square and drops the one that leaves the
        // window.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // The division is by the whole window even if the sound is shorter, as if silence followed:
    // half a second at a steady 1, measured over one second, gives 0.707. The window must hold at
    // least one frame.
    return std::sqrt(most / static_cast<double>(window));
}

void Audio::level(double decibels, double seconds) {
    // Near silence the loudness to divide by would be close to zero, and the gain enormous.
    if (peak() < gainOf(kSilence)) fail("the sound is silent");
    // Limiting takes a little off the loudness each time, so the two take turns until they agree.
    for (int round = 0; round < kLevellingRounds; ++round) {
        // Each round ends with the limiter, so the ceiling holds for certain, while the loudness
        // may stay slightly short of its target.
        amplify(gainOf(decibels) / loudness(seconds));
        limit(kCeiling);
    }
}

void Audio::limit(double decibels) {
    const auto frames = samples.size() / channels;
    const auto ceiling = static_cast<float>(gainOf(decibels));
    std::vector<float> gain(frames, 1);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const float magnitude = std::abs(samples[frame * channels + channel]);
            // All channels of a frame share the lowest gain that any of them needs, which keeps
            // the balance between them. With a ceiling of 0.794, a sample at 1 asks for a gain of
            // 0.794.
            if (magnitude > ceiling) gain[frame] = std::min(gain[frame], ceiling / magnitude);
        }
    }
    // Each pass only lowers the gain, so no sample ends above the ceiling.
    const auto easing = [](double seconds) { return static_cast<float>(1 - std::exp(-1 / (seconds * kSampleRate))); };
    // This is the share of the way back to full gain covered in one frame: about 0.0023 for 0.01
    // s, so 441 frames make up some 63% of it.
    const float release = easing(kReleaseSeconds);
    for (size_t frame = 1; frame < frames; ++frame) {
        gain[frame] = std::min(gain[frame], gain[frame - 1] + (1 - gain[frame - 1]) * release);
    }
    const float attack = easing(kAttackSeconds);
    // Running backwards lets the gain fall ahead of a peak. The condition lowers `frame` before
    // the body runs, so the first one handled is the last but one, which has a neighbour after it.
    for (size_t frame = frames - 1; frame-- > 0;) {
        gain[frame] = std::min(gain[frame], gain[frame + 1] + (1 - gain[frame + 1]) * attack);
    }
    for (size_t i = 0; i < frames * channels; ++i) samples[i] *= gain[i / channels];
}

void Audio::amplify(double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Audio::mix(const Audio& other, double seconds, double gain) {
    const size_t start = samplesIn(seconds);
    // The sound grows with silence where needed and never shrinks, so mixing into an empty one
    // works. Both sounds must have the same number of channels.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += static_cast<float>(other.samples[i] * gain);
}

void Audio::trimTail() {
    // The threshold follows the sound's own peak: a peak of 0.5 gives about 0.0016. In complete
    // silence it is 0, and everything is dropped.
    const double threshold = peak() * gainOf(kInaudible);
    while (!samples.empty() && std::abs(samples.back()) <= threshold) samples.pop_back();
    while (samples.size() % channels != 0) samples.push_back(0);

    // The fade takes at most a quarter of the samples, so a very short sound keeps its body. The
    // very last sample becomes 0.
    const size_t fade = std::min(samplesIn(kFadeSeconds), samples.size() / 4);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Audio::foldTail(size_t length) {
    // A tail longer than `length` wraps round more than once: with a length of 4, sample 9 is
    // added to sample 1. Only samples before `length` are changed, so none is read after a change.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

Audio Audio::throughSox(const Job& job, const Strings& effects) const {
    const Strings format = words(fmt::format("-r {} -c {}", kSampleRate, channels));
    // An empty sound means that the effects make their own, such as `synth`, and sox then runs
    // without an input file.
    const std::string input = samples.empty() ? "-n" : writeRaw(job, *this).string();
    const Path output = job.scratch("out.f32");
    run(join({{"sox", "-R"}, format, {input}, format, {output}, effects}));

    Audio result = readRaw(output, channels);
    if (result.samples.empty()) fail("the sound is silent");
    return result;
}

void Audio::save(const Job& job, const Path& file) const {
    const auto encoder = kEncoders.find(file.extension());
    if (encoder == kEncoders.end()) fail("{} is not a .wav, .mp3 or .m4a file", file.filename().string());
    run(join({words(fmt::format("ffmpeg -nostdin -v error -y -f f32le -ar {} -ac {} -i", kSampleRate, channels)),
              {writeRaw(job, *this)},
              words(encoder->second),
              {file}}));
}

Audio Audio::decode(const Job& job, const Path& file, int channels) {
    const Path raw = job.scratch("decoded.f32");
    // Options after the input describe the output, so a file of another rate or channel count is
    // converted to ours.
    run(join({{"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", file},
              words(fmt::format("-f f32le -ar {} -ac {}", kSampleRate, channels)),
              {raw}}));
    return readRaw(raw, channels);
}

}  // namespace bake
