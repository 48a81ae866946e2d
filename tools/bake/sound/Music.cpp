#include "bake/sound/Music.h"

#include "bake/Failure.h"
#include "bake/sound/Synthesizer.h"

namespace bake {
namespace {

constexpr double kLoopDecibels = -27;
constexpr double kJingleDecibels = -21;
constexpr double kLoudnessSeconds = 1;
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

    auto [audio, length] = Synthesizer().playFile(toMidi(job, source));
    audio.trimTail();
    if (loops) {
        if (length < audio.samplesIn(kShortestLoopSeconds)) fail("a loop lasts at least {} s", kShortestLoopSeconds);
        audio.foldTail(length);
    }
    audio.level(loops ? kLoopDecibels : kJingleDecibels, kLoudnessSeconds);
    audio.save(job, heading[2]);
}

}  // namespace bake
