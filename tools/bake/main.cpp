// korvello-bake: turns the sources in assets/ into the resource root. The build runs it; see docs/assets.md.

#include <cstdio>

#include "bake/Bake.h"
#include "bake/sound/Loudness.h"

// Chooses between baking, auditing and measuring by the first argument and passes the rest on as
// paths. Exceptions from any of them end up in the handler, which prints the message and returns
// 1, while a wrong command line returns 2.
int main(int argc, char** argv) try {
    const std::vector<bake::Path> args(argv + 1, argv + argc);
    // Six are the command, four paths and at least one source, which `bakeSources` needs to tell
    // the kind.
    if (args.size() >= 6 && args[0] == "bake") {
        bake::bakeSources({.resources = args[1], .assets = args[2], .fragments = args[3]}, args[4],
                          {args.begin() + 5, args.end()});
    } else if (args.size() >= 3 && args[0] == "audit") {
        bake::audit(args[1], {args.begin() + 2, args.end()});
    } else if (args.size() >= 2 && args[0] == "measure") {
        bake::measure({args.begin() + 1, args.end()});
    } else {
        std::fputs(
            "usage: korvello-bake bake RESOURCES ASSETS FRAGMENTS RECEIPT SOURCE...\n"
            "       korvello-bake audit RESOURCES RECEIPT...\n"
            "       korvello-bake measure SOUND...\n",
            stderr);
        return 2;
    }
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "error: %s\n", failure.what());
    return 1;
}
