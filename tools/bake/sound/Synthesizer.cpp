/*
 * Plays chords, drums and MIDI files on one FluidSynth synth and collects the samples. Each sound
 * grows by calls of `render` that append to one stereo buffer, first for the notes and then for a
 * tail in which they die away. Chords and drums come back mixed down to mono, a tune in stereo
 * with its length before the tail.
 */
#include "bake/sound/Synthesizer.h"

#include "bake/Failure.h"

namespace bake {
namespace {

// MIDI channel 10, counted from zero, which General MIDI keeps for percussion.
constexpr int kDrumChannel = 9;
constexpr int kVelocity = 105;
constexpr double kDrumSeconds = 1;
constexpr double kTailSeconds = 3;
constexpr double kBlockSeconds = 64.0 / kSampleRate;
/// abc2midi counts 480 ticks to the quarter note, and ends a track a few ticks after its last beat.
constexpr int kTicksPerEighth = 240;

}  // namespace

Synthesizer::Synthesizer() : settings_(new_fluid_settings()) {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    // The player would otherwise reset the synth when a tune ends, and cut off what the tail still
    // has to catch.
    fluid_settings_setint(settings_.get(), "player.reset-synth", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (fluid_synth_sfload(synth_.get(), KORVELLO_SOUND_FONT, 1) == FLUID_FAILED) {
        fail("cannot load {}", KORVELLO_SOUND_FONT);
    }
}

Audio Synthesizer::playChord(int program, const std::vector<int>& keys, double seconds) {
    if (fluid_synth_program_change(synth_.get(), 0, program) == FLUID_FAILED) fail("programs go from 0 to 127");
    return play(0, keys, seconds);
}

Audio Synthesizer::playDrum(int key) {
    return play(kDrumChannel, {key}, kDrumSeconds);
}

Audio Synthesizer::play(int channel, const std::vector<int>& keys, double seconds) {
    Audio stereo{.channels = 2};
    for (const int key : keys) fluid_synth_noteon(synth_.get(), channel, key, kVelocity);
    render(stereo, seconds);
    fluid_synth_all_notes_off(synth_.get(), channel);
    render(stereo, kTailSeconds);
    // Silences what still sounds, so that nothing rings on into the next sound.
    fluid_synth_system_reset(synth_.get());

    Audio mono;
    for (size_t i = 0; i < stereo.samples.size(); i += 2) {
        mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
    }
    return mono;
}

Synthesizer::Performance Synthesizer::playFile(const Path& midi) {
    const Owned<fluid_player_t, delete_fluid_player> player(new_fluid_player(synth_.get()));
    fluid_player_add(player.get(), midi.c_str());
    fluid_player_play(player.get());

    // The player reads the file when the first block is rendered.
    Audio audio{.channels = 2};
    render(audio, kBlockSeconds);
    // Whole division drops the ticks after the last beat: 1925 / 240 is 8, and 8 * 240 is 1920.
    // Anything under 240 ticks comes to 0 and fails below.
    const int lastTick = fluid_player_get_total_ticks(player.get()) / kTicksPerEighth * kTicksPerEighth;
    if (lastTick == 0) fail("the tune has no notes");
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           fluid_player_get_current_tick(player.get()) < lastTick) {
        render(audio, kBlockSeconds);
    }
    const size_t length = audio.samples.size();
    render(audio, kTailSeconds);
    return {std::move(audio), length};
}

void Synthesizer::render(Audio& stereo, double seconds) {
    const size_t start = stereo.samples.size();
    const size_t count = stereo.samplesIn(seconds);
    stereo.samples.resize(start + count);
    float* out = stereo.samples.data() + start;
    // `out` is taken after the resize, which may move the samples. Left goes to the even places
    // and right to the odd ones; `count` covers both, so 128 samples are 64 frames.
    fluid_synth_write_float(synth_.get(), static_cast<int>(count / 2), out, 0, 2, out, 1, 2);
}

}  // namespace bake
