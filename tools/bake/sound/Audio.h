#pragma once

#include <vector>

#include "bake/Job.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

/// A stretch of sound: interleaved samples, with full scale at 1.
struct Audio {
    int channels = 1;
    std::vector<float> samples;

    size_t samplesIn(double seconds) const;
    float peak() const;

    /// The root mean square of the loudest stretch of that length.
    double loudness(double seconds) const;

    /// Scales the sound so that its `loudness(seconds)` is `decibels`, and limits its peaks to keep it from clipping.
    void level(double decibels, double seconds);
    void amplify(double gain);

    /// Holds every sample within `decibels` of full scale. The gain goes down just before a peak and comes back
    /// slowly, so that the sound keeps its shape and only its sharpest edges are softened.
    void limit(double decibels);

    /// Adds `other`, starting `seconds` in.
    void mix(const Audio& other, double seconds, double gain);

    /// Drops the inaudible end, and fades out what is left.
    void trimTail();

    /// Cuts the sound to `length` samples and adds the rest to its start, where it is heard when the sound loops.
    void foldTail(size_t length);

    /// The sound after a chain of sox effects.
    Audio throughSox(const Job& job, const Strings& effects) const;

    /// Writes the sound in the format of the file's extension.
    void save(const Job& job, const Path& file) const;

    /// Reads a sound file back as a player would hear it.
    static Audio decode(const Job& job, const Path& file, int channels);
};

double gainOf(double decibels);

}  // namespace bake
