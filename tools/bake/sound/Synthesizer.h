#pragma once

#include <fluidsynth.h>

#include "bake/Owned.h"
#include "bake/sound/Audio.h"

namespace bake {

/// General MIDI instruments, played by FluidSynth.
class Synthesizer {
public:
    struct Performance {
        Audio audio;        ///< In stereo, with its tail.
        size_t length = 0;  ///< The samples up to the end of the last beat.
    };

    Synthesizer();

    Audio playChord(int program, const std::vector<int>& keys, double seconds);
    Audio playDrum(int key);
    Performance playFile(const Path& midi);

private:
    Audio play(int channel, const std::vector<int>& keys, double seconds);
    void render(Audio& stereo, double seconds);

    Owned<fluid_settings_t, delete_fluid_settings> settings_;
    Owned<fluid_synth_t, delete_fluid_synth> synth_;
};

}  // namespace bake
