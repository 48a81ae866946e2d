/*
 * Sends a source to the baker for its extension, with one job that records what is read and made.
 * The receipt is written only after the baker returns, so a failed bake leaves no new one.
 */
#include "bake/Bake.h"

#include "bake/Failure.h"
#include "bake/Particles.h"
#include "bake/picture/Pictures.h"
#include "bake/sound/Effects.h"
#include "bake/sound/Music.h"
#include "bake/text/Fonts.h"
#include "bake/text/Texts.h"

namespace bake {

void bakeSources(const Folders& folders, const Path& receipt, const std::vector<Path>& sources) {
    Job job(folders, receipt);
    // Only the first source decides the kind. It may be found among the generated fragments, and
    // messages then name that path.
    const Path source = job.input(sources.front());
    const Path kind = source.extension();

    // Tables name the file and the line by themselves.
    if (kind == ".texts") {
        bakeTexts(job, sources);
    } else if (kind == ".fonts") {
        bakeFonts(job, source);
    } else if (kind == ".sounds") {
        bakeEffects(job, source);
    } else if (kind == ".svg") {
        within(source, [&] { bakePictures(job, source); });
    } else if (kind == ".abc") {
        within(source, [&] { bakeMusic(job, source); });
    } else if (kind == ".plist") {
        within(source, [&] { bakeParticles(job, source); });
    } else {
        fail("{}: not a kind of source that can be baked", source.string());
    }
    job.finish(source);
}

}  // namespace bake
