#include "bake/sound/Loudness.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "bake/Failure.h"

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBlockSeconds = 0.4;
constexpr double kStepSeconds = 0.1;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
constexpr double kNothing = -std::numeric_limits<double>::infinity();
constexpr double kHighestPeak = -1;
/// Lossy coding changes the level a little, and then the gain is changed to make up for it. Peaks are kept under a
/// lower mark than the highest, as meters read the points between samples differently by a few tenths.
constexpr double kCodingTolerance = 0.15;
constexpr double kAimedPeak = -1.5;
constexpr int kCodingAttempts = 4;
constexpr int kOversampling = 4;
constexpr int kInterpolationTaps = 16;  ///< On each side of the point read.

/// A second-order section in direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    double next(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// The head's effect on what is heard: a high shelf of about 4 dB above 1.5 kHz, then a high-pass at 38 Hz, made for
/// our sample rate from their analogue forms by the bilinear transform.
std::vector<double> weighted(const Audio& audio, int channel) {
    const double shelfTan = std::tan(kPi * 1681.974450955533 / kSampleRate);
    const double shelfQ = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double shelfNorm = 1 + shelfTan / shelfQ + shelfTan * shelfTan;
    Biquad shelf((high + band * shelfTan / shelfQ + shelfTan * shelfTan) / shelfNorm,
                 2 * (shelfTan * shelfTan - high) / shelfNorm,
                 (high - band * shelfTan / shelfQ + shelfTan * shelfTan) / shelfNorm,
                 2 * (shelfTan * shelfTan - 1) / shelfNorm, (1 - shelfTan / shelfQ + shelfTan * shelfTan) / shelfNorm);

    const double passTan = std::tan(kPi * 38.13547087602444 / kSampleRate);
    const double passQ = 0.5003270373238773;
    const double passNorm = 1 + passTan / passQ + passTan * passTan;
    Biquad pass(1, -2, 1, 2 * (passTan * passTan - 1) / passNorm, (1 - passTan / passQ + passTan * passTan) / passNorm);

    std::vector<double> result;
    result.reserve(audio.samples.size() / audio.channels);
    for (size_t i = channel; i < audio.samples.size(); i += audio.channels) {
        result.push_back(pass.next(shelf.next(audio.samples[i])));
    }
    return result;
}

double toLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kNothing;
}

/// The mean square, summed over the channels, of each 400 ms block, a block starting every 100 ms. A sound shorter than
/// a block is heard as if silence followed it.
std::vector<double> blockPowers(const Audio& audio) {
    const size_t frames = audio.samples.size() / audio.channels;
    const size_t block = audio.samplesIn(kBlockSeconds) / audio.channels;
    const size_t step = audio.samplesIn(kStepSeconds) / audio.channels;
    const size_t count = frames <= block ? 1 : 1 + (frames - block) / step;

    std::vector<double> powers(count);
    for (int channel = 0; channel < audio.channels; ++channel) {
        const std::vector<double> signal = weighted(audio, channel);
        // Sums over the steps, so that each block adds four of them.
        std::vector<double> steps(count + block / step);
        for (size_t i = 0; i < signal.size() && i / step < steps.size(); ++i) steps[i / step] += signal[i] * signal[i];
        for (size_t b = 0; b < count; ++b) {
            for (size_t s = b; s < b + block / step; ++s) powers[b] += steps[s] / static_cast<double>(block);
        }
    }
    return powers;
}

double gatedMean(const std::vector<double>& powers, double gate) {
    double sum = 0;
    size_t count = 0;
    for (const double power : powers) {
        if (toLufs(power) > gate) {
            sum += power;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

/// The highest magnitude of the sound and of the points between its samples, found by windowed-sinc interpolation.
double truePeakOf(const Audio& audio) {
    std::vector<double> taps;
    for (int phase = 1; phase < kOversampling; ++phase) {
        for (int k = -kInterpolationTaps + 1; k <= kInterpolationTaps; ++k) {
            const double t = k - static_cast<double>(phase) / kOversampling;
            const double window = 0.5 + 0.5 * std::cos(kPi * t / kInterpolationTaps);
            taps.push_back(std::sin(kPi * t) / (kPi * t) * window);
        }
    }
    const auto frames = static_cast<std::ptrdiff_t>(audio.samples.size() / audio.channels);
    double highest = audio.peak();
    for (int channel = 0; channel < audio.channels; ++channel) {
        const auto at = [&](std::ptrdiff_t frame) {
            return frame < 0 || frame >= frames ? 0.0 : audio.samples[frame * audio.channels + channel];
        };
        for (std::ptrdiff_t frame = -1; frame < frames; ++frame) {
            const double* tap = taps.data();
            for (int phase = 1; phase < kOversampling; ++phase) {
                double value = 0;
                for (int k = -kInterpolationTaps + 1; k <= kInterpolationTaps; ++k) value += *tap++ * at(frame + k);
                highest = std::max(highest, std::abs(value));
            }
        }
    }
    return highest;
}

}  // namespace

Loudness Loudness::of(const Audio& audio) {
    const std::vector<double> powers = blockPowers(audio);
    const double ungated = gatedMean(powers, kAbsoluteGate);
    return {.integrated = toLufs(gatedMean(powers, std::max(kAbsoluteGate, toLufs(ungated) + kRelativeGate))),
            .momentaryMax = toLufs(*std::ranges::max_element(powers)),
            .truePeak = 20 * std::log10(truePeakOf(audio))};
}

void saveMeasured(Job& job, Audio audio, const std::string& resource, double Loudness::*measure, double least,
                  double most) {
    const Path file = job.output(resource);
    const double intended = Loudness::of(audio).*measure;
    Loudness heard;
    for (int attempt = 0; attempt < kCodingAttempts; ++attempt) {
        audio.save(job, file);
        heard = Loudness::of(Audio::decode(job, file, audio.channels));
        const double change = std::min(intended - heard.*measure, kAimedPeak - heard.truePeak);
        if (std::abs(change) < kCodingTolerance) break;
        audio.amplify(gainOf(change));
    }
    const char* name = measure == &Loudness::integrated ? "integrated loudness" : "loudness of the loudest 400 ms";
    if (heard.truePeak > kHighestPeak) fail("a peak reaches {:.1f} dBTP, above {}", heard.truePeak, kHighestPeak);
    if (heard.*measure < least || heard.*measure > most) {
        fail("its {} is {:.1f} LUFS, outside {} to {}", name, heard.*measure, least, most);
    }
}

void measure(const std::vector<Path>& files) {
    const Path scratch = std::filesystem::temp_directory_path() / fmt::format("korvello-measure-{}", getpid());
    const Job job({}, scratch);
    for (const Path& file : files) {
        const std::string channels =
            run({"ffprobe", "-v", "error", "-show_entries", "stream=channels", "-of", "csv=p=0", file});
        const Loudness heard = Loudness::of(Audio::decode(job, file, static_cast<int>(toNumber(trim(channels)))));
        std::printf("%s\t%.1f LUFS\t%.1f LUFS\t%.1f dBTP\n", file.c_str(), heard.integrated, heard.momentaryMax,
                    heard.truePeak);
    }
}

}  // namespace bake
