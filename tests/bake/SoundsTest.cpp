/*
 * Bakes sound lists and a tune with BakeTest, then decodes the results to check codec, loudness,
 * peak and length. Samples come back through ffmpeg by way of decode, or through
 * bake::Audio::decode where loudness is measured on the file as a whole.
 */
#include <cstring>

#include "BakeTest.h"
#include "bake/sound/Audio.h"
#include "bake/sound/Loudness.h"

namespace {

bake::Audio decode(const bake::Path& file) {
    const std::string raw = file.string() + ".f32";
    // The pan filter keeps the first channel alone instead of mixing, so the level measured is
    // that of one channel.
    bake::run({"ffmpeg", "-nostdin", "-v", "error", "-i", file, "-af", "pan=mono|c0=c0", "-f", "f32le", raw});
    const std::string bytes = bake::readFile(raw);
    bake::Audio audio{.samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(audio.samples.data(), bytes.data(), bytes.size());
    return audio;
}

TEST_F(BakeTest, EffectsAreInTheirOwnFormatsAndEquallyLoud) {
    // The second column runs from -40 to 20, yet all four files must come out at -16: the levels
    // written here set the balance within a sound, not its final loudness.
    bakeSource("a.sounds",
               "a.wav\n0 | -40 | note 11 C5+E5 0.3\n"
               "b.mp3\n0 0 0 0 | 20 | synth 0.3 sine 440 | fade 0.01 0.3 0.1\n"
               "c.m4a\n0 | 0 | whoosh 400 2000 0.3\n0.1 | -9 | drum 76\n"
               // A click, whose sharp edge stands far above the rest of it.
               "d.wav\n0 | 0 | knock 900 0.05\n0 | -9 | knock 260 0.09\n");
    const std::pair<std::string, std::string> codecs[] = {
        {"a.wav", "pcm_s16le"}, {"b.mp3", "mp3"}, {"c.m4a", "aac"}, {"d.wav", "pcm_s16le"}};
    for (const auto& [name, codec] : codecs) {
        const std::string found = bake::run(
            {"ffprobe", "-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", resource(name)});
        EXPECT_EQ(bake::trim(found), codec);
        const bake::Audio audio = decode(resource(name));
        EXPECT_NEAR(audio.loudness(0.05), bake::gainOf(-16), 0.02) << name;
        EXPECT_LE(bake::Loudness::of(audio).truePeak, -1) << name;
    }
}

TEST_F(BakeTest, ALoopIsExactlyItsBarsLongAtItsLoudnessAndItsLastNoteRingsIntoItsStart) {
    // At 24 quarter notes a minute each lasts 2.5 s, so four bars of four make 40 s. The first bar
    // is a rest, so whatever sounds in the first 0.05 s is the last note ringing on.
    bakeSource("a.abc", "% loop: a.mp3\nX:1\nM:4/4\nL:1/4\nQ:1/4=24\nK:C\n%%MIDI program 48\nz4|C4|E4|G4|\n");
    const bake::Job job(folders_, root_ / "decoding");
    const bake::Loudness heard = bake::Loudness::of(bake::Audio::decode(job, resource("a.mp3"), 2));
    EXPECT_NEAR(heard.integrated, -22, 0.2);
    EXPECT_LE(heard.truePeak, -1);

    bake::Audio audio = decode(resource("a.mp3"));
    EXPECT_NEAR(audio.samples.size(), audio.samplesIn(40), audio.samplesIn(0.01));
    const double loudest = audio.loudness(1);
    audio.samples.resize(audio.samplesIn(0.05));
    EXPECT_GT(audio.loudness(0.05), loudest / 4);
}

}  // namespace
