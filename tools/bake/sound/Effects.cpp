#include "bake/sound/Effects.h"

#include <algorithm>
#include <optional>

#include "bake/Failure.h"
#include "bake/sound/Foley.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/Synthesizer.h"

namespace bake {
namespace {

constexpr double kEffectDecibels = -16;
constexpr double kLoudnessSeconds = 0.05;
/// The loudest 400 ms of every effect, in LUFS, falls in this range: above the music, and never far from the others.
constexpr double kSoftest = -30;
constexpr double kLoudest = -13;
/// Each layer is brought to this before sox sees it, which leaves room for filters that boost.
constexpr double kLayerDecibels = -30;
constexpr double kMp3LeastSeconds = 0.15;

struct Effect {
    std::string resource;
    double decibels = 0;
    Audio audio;
};

/// The MIDI key of a note such as "C4", "F#5" or "Bb3".
int keyOf(std::string_view note) {
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t step = note.size() < 2 ? std::string_view::npos : kScale.find(note[0]);
    if (step == std::string_view::npos) fail("\"{}\" is not a note", note);
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int octave = static_cast<int>(toNumber(note.substr(accidental == 0 ? 1 : 2)));
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

/// A word such as "C5,E5,G5" gives the hits of a layer each of its values in turn.
Strings wordsForHit(const std::string& cell, size_t hit) {
    Strings result = words(cell);
    for (std::string& word : result) {
        const Strings choices = split(word, ',');
        word = choices[hit % choices.size()];
    }
    return result;
}

class Mixer {
public:
    explicit Mixer(const Job& job) : job_(job) {}

    void addLayer(const Strings& cells, Audio& mix) {
        if (cells.size() != 4) expectColumns(cells, "times | decibels | sound");
        const Strings times = words(cells[0]);
        const Strings gains = words(cells[1]);
        if (times.empty() || gains.empty()) fail("a layer needs a time and a loudness");
        for (size_t hit = 0; hit < times.size(); ++hit) {
            Audio sound = make(wordsForHit(cells[2], hit));
            sound.level(kLayerDecibels, kLoudnessSeconds);
            if (cells.size() == 4) sound = sound.throughSox(job_, wordsForHit(cells[3], hit));
            sound.trimTail();
            mix.mix(sound, toNumber(times[hit]), gainOf(toNumber(gains[hit % gains.size()])));
        }
    }

private:
    Audio make(const Strings& recipe) {
        const auto is = [&](const char* kind, size_t arguments) {
            return recipe.size() == arguments + 1 && recipe[0] == kind;
        };
        const auto number = [&](size_t index) { return toNumber(recipe[index]); };
        if (is("knock", 2)) return knock(number(1), number(2));
        if (is("clack", 2)) return clack(number(1), number(2));
        if (is("whoosh", 3)) return whoosh(number(1), number(2), number(3));
        if (is("drum", 1)) return synthesizer().playDrum(static_cast<int>(number(1)));
        if (is("note", 3)) {
            std::vector<int> keys;
            for (const std::string& note : split(recipe[2], '+')) keys.push_back(keyOf(note));
            return synthesizer().playChord(static_cast<int>(number(1)), keys, number(3));
        }
        // Without a length, sox would go on until the disk is full.
        if (recipe.size() > 2 && recipe[0] == "synth" && number(1) > 0) return Audio().throughSox(job_, recipe);
        fail("a sound is one of: knock HZ S, clack HZ S, whoosh HZ HZ S, drum KEY, note PROGRAM NOTES S, synth S ...");
    }

    Synthesizer& synthesizer() { return synthesizer_ ? *synthesizer_ : synthesizer_.emplace(); }

    const Job& job_;
    std::optional<Synthesizer> synthesizer_;
};

}  // namespace

void bakeEffects(Job& job, const Path& table) {
    std::vector<Effect> effects;
    Mixer mixer(job);
    forEachRow(table, [&](const Strings& cells) {
        if (cells.size() == 1) {
            const Strings heading = words(cells[0]);
            effects.push_back({heading[0], heading.size() > 1 ? toNumber(heading[1]) : 0});
        } else if (effects.empty()) {
            fail("a layer must follow the path of its effect");
        } else {
            mixer.addLayer(cells, effects.back().audio);
        }
    });

    for (Effect& effect : effects) {
        within(table.string() + ": " + effect.resource, [&] {
            Audio& audio = effect.audio;
            audio.level(kEffectDecibels + effect.decibels, kLoudnessSeconds);
            audio.trimTail();
            // Decoders do not recognise an mp3 of only a frame or two.
            audio.samples.resize(std::max(audio.samples.size(), audio.samplesIn(kMp3LeastSeconds)));
            saveMeasured(job, audio, effect.resource, &Loudness::momentaryMax, kSoftest, kLoudest);
        });
    }
}

}  // namespace bake
