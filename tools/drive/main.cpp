// korvello-drive: the application without a window, worked by a command a line (docs/architecture.md lists them).

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <span>

#include "drive/Driver.h"
#include "engine/io/Files.h"
#include "engine/io/FolderHold.h"

using namespace engine;

namespace {

// Takes the words in pairs of option and value; a later pair overrides an earlier one. A language
// is accepted only if its parsed form gives back the same code, so an unknown code is refused and
// not replaced by another language.
std::optional<Runtime::Settings> parseOptions(std::span<char*> words) {
    Runtime::Settings settings{.resourceRoot = Harness::defaultSettings().resourceRoot,
                               .language = systemLanguage(),
                               .virtualTime = std::time(nullptr)};
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        const std::string_view value = words[1];
        if (option == "--data") {
            settings.writableFolder = value;
        } else if (option == "--lang" && languageCode(parseLanguage(value)) == value) {
            settings.language = parseLanguage(value);
        } else if (option == "--seed") {
            // emplace makes the seed exist so that from_chars can write into it. The test of the
            // end refuses a number with something after it, such as "12x".
            const auto [end, error] = std::from_chars(value.begin(), value.end(), settings.seed.emplace());
            if (error != std::errc() || end != value.end()) return std::nullopt;
            // A seed also fixes the clock, since a run that started at the present time could not
            // be repeated.
            settings.virtualTime = kFixedNoon;
        } else {
            return std::nullopt;
        }
    }
    // A word left over is an option without its value.
    return words.empty() ? std::optional(settings) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const auto settings = parseOptions(std::span(argv, argc).subspan(1));
    if (!settings) {
        std::cerr << "usage: korvello-drive [--data DIR] [--lang en|zh|fr|ru|ko|ja] [--seed N]\n";
        return EXIT_FAILURE;
    }
    if (!Files::isFolder(settings->resourceRoot)) {
        logError("there are no resources at {}", settings->resourceRoot);
        return EXIT_FAILURE;
    }

    // A temporary store is its own; a folder that a running copy holds is left alone, and no command is read.
    const bool isTemporary = settings->writableFolder.empty();
    // Declared before the driver and so destroyed after it: the folder stays held until the
    // program has ended and done its last writing.
    const auto hold = isTemporary ? std::optional<FolderHold>() : FolderHold::take(settings->writableFolder);
    if (!isTemporary && !hold) return EXIT_FAILURE;

    Driver driver(*settings);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer, so a caller must not wait for one. Each answer is flushed at
        // once, so that a caller on a pipe can read it before sending the next command.
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            std::cout << driver.answer(line) << '\n' << std::flush;
    }
    return driver.finish() ? EXIT_SUCCESS : EXIT_FAILURE;
}
