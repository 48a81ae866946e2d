/*
 * Computes short mono sounds from sine waves and filtered noise. `knock` and `clack` differ in the
 * modes and contact time that they give to `strike`, while `whoosh` sweeps the noise filter. All
 * of them go through `generate`, which must ask for samples in order of time, because `Hiss`
 * carries its filter state from one call to the next.
 */
#include "bake/sound/Foley.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;

/// One way in which a body rings, relative to its lowest.
struct Mode {
    double pitch, strength, damping;
};

/// White noise through a band-pass (state-variable) filter; the same on every run.
class Hiss {
public:
    double next(double hertz, double damping) {
        constexpr double kHighestStableHertz = 6000;
        // The filter is held at 6000 Hz, where `tuning` is about 0.83. The contact noise of
        // `strike`, at three times the pitch, reaches that from 2000 Hz up.
        const double tuning = 2 * std::sin(kPi * std::min(hertz, kHighestStableHertz) / kSampleRate);
        low_ += tuning * band_;
        // This uses the `low_` just updated, so the two steps must keep their order.
        band_ += tuning * (white_(random_) - low_ - damping * band_);
        return band_;
    }

private:
    std::minstd_rand random_;
    std::uniform_real_distribution<double> white_{-1, 1};
    double low_ = 0;
    double band_ = 0;
};

Audio generate(double seconds, auto sampleAt) {
    Audio audio;
    audio.samples.resize(audio.samplesIn(seconds));
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        audio.samples[i] = static_cast<float>(sampleAt(static_cast<double>(i) / kSampleRate));
    }
    return audio;
}

/// The body's damped modes, and a burst of noise for the moment of contact.
Audio strike(double hertz, double seconds, std::initializer_list<Mode> modes, double contactSeconds) {
    constexpr double kDecay = 6;
    constexpr double kContactStrength = 1.6;
    Hiss hiss;
    return generate(seconds, [&](double t) {
        double sample = kContactStrength * hiss.next(3 * hertz, 1) * std::exp(-t / contactSeconds);
        for (const Mode& mode : modes) {
            // A mode at or above half the sample rate would fold back as a false lower tone. In a
            // knock at 5000 Hz, the mode at 5.2 would be 26000 Hz and is left out.
            if (hertz * mode.pitch * 2 >= kSampleRate) continue;
            // With a damping of 1 the mode has fallen to exp(-6), about 0.0025, at the end; higher
            // dampings die sooner.
            const double envelope = std::exp(-kDecay * mode.damping * t / seconds);
            sample += mode.strength * envelope * std::sin(2 * kPi * hertz * mode.pitch * t);
        }
        return sample;
    });
}

}  // namespace

Audio knock(double hertz, double seconds) {
    return strike(hertz, seconds, {{1, 1, 1}, {1.58, 0.6, 1.4}, {2.43, 0.45, 2}, {3.71, 0.25, 3}, {5.2, 0.12, 4}},
                  0.004);
}

Audio clack(double hertz, double seconds) {
    return strike(hertz, seconds, {{1, 1, 1}, {1.47, 0.8, 1.1}, {2.09, 0.6, 1.3}, {2.76, 0.4, 1.7}}, 0.0012);
}

Audio whoosh(double fromHertz, double toHertz, double seconds) {
    Hiss hiss;
    return generate(seconds, [&](double t) {
        const double progress = t / seconds;
        // The power of 0.7 moves the loudest point forward, to about 37% of the length.
        const double swell = std::pow(std::sin(kPi * std::pow(progress, 0.7)), 2);
        // The pitch moves by equal ratios, so halfway from 400 to 1600 Hz it is at 800. Both ends
        // must be above zero.
        return swell * hiss.next(fromHertz * std::pow(toHertz / fromHertz, progress), 0.45);
    });
}

}  // namespace bake
