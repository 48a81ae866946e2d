#pragma once

#include "bake/sound/Audio.h"

namespace bake {

/// How loud a sound is to a listener: K-weighted and gated as broadcasters measure programmes, and its highest peak
/// between samples.
struct Loudness {
    double integrated = 0;    ///< LUFS, over the whole sound, leaving out its near-silent stretches.
    double momentaryMax = 0;  ///< LUFS, over its loudest 400 ms.
    double truePeak = 0;      ///< Decibels of full scale, read at four times the sample rate.

    static Loudness of(const Audio& audio);
};

/// Saves a sound, reads it back as a player would and fails unless its `measure` is within `least` and `most` LUFS and
/// no peak comes above -1 dBTP. Where coding changed the measure, or pushed a peak over, the whole sound is turned up
/// or down to make up for it and saved again.
void saveMeasured(Job& job, Audio audio, const std::string& resource, double Loudness::*measure, double least,
                  double most);

}  // namespace bake

namespace bake {

/// Prints a line for each sound file: its integrated loudness, its loudest 400 ms and its true peak.
void measure(const std::vector<Path>& files);

}  // namespace bake
