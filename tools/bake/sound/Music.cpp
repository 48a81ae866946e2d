#include "bake/sound/Music.h"

#include <algorithm>
#include <cmath>

#include "bake/Failure.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/Synthesizer.h"

namespace bake {
namespace {

// Integrated loudness, in LUFS: heard clearly under the effects, and calm. A jingle stands out a little more.
constexpr double kLoopLoudness = -22;
constexpr double kJingleLoudness = -21;
constexpr double kSoftest = -25;
constexpr double kLoudest = -20;
/// Sample peaks are held under this, in decibels of full scale, to leave room for those between samples.
constexpr double kCeiling = -2;
constexpr int kShortestLoopSeconds = 40;

Path toMidi(const Job& job, const Path& source) {
    Path midi = job.scratch("tune.mid");
    // abc2midi reports success whatever it met, and a bar of the wrong length puts the voices out of step.
    for (const std::string& line : split(run({"abc2midi", source, "-o", midi}), '\n')) {
        if (line.starts_with("Error") || line.find("time units") != std::string::npos) fail("{}", line);
    }
    if (!exists(midi)) fail("there is no tune in it");
    return midi;
}

}  // namespace

void bakeMusic(Job& job, const Path& source) {
    const Strings heading = words(split(readFile(source), '\n').front());
    if (heading.size() != 3 || (heading[1] != "loop:" && heading[1] != "once:")) {
        fail("the first line must be \"% loop: <resource path>\" or \"% once: <resource path>\"");
    }
    const bool loops = heading[1] == "loop:";

    Synthesizer::Performance performance = Synthesizer().playFile(toMidi(job, source));
    Audio& audio = performance.audio;
    const size_t length = performance.length;
    audio.trimTail();
    if (loops) {
        if (length < audio.samplesIn(kShortestLoopSeconds)) fail("a loop lasts at least {} s", kShortestLoopSeconds);
        audio.foldTail(length);
    }
    // A plain change of gain keeps the join of a loop as it is. Should the peaks hold a tune back from its level, it
    // is left softer, and the measure below says so.
    const double integrated = Loudness::of(audio).integrated;
    if (!std::isfinite(integrated)) fail("the sound is silent");
    audio.amplify(gainOf((loops ? kLoopLoudness : kJingleLoudness) - integrated));
    audio.amplify(std::min(1.0, gainOf(kCeiling) / audio.peak()));
    within(heading[2], [&] { saveMeasured(job, audio, heading[2], &Loudness::integrated, kSoftest, kLoudest); });
}

}  // namespace bake
