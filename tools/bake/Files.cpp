/*
 * Reads and writes whole files, walks tables row by row and runs other programs for the rest of
 * the baker. Errors are thrown as `Failure`, and one inside a row gains the table's name and line
 * number on its way up.
 */
#include "bake/Files.h"

#include <glib.h>

#include <fstream>
#include <sstream>

#include "bake/Failure.h"
#include "bake/Owned.h"

namespace bake {

std::string readFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed here because an error while the destructor writes the last bytes would go unnoticed.
    if (!(stream << bytes).flush()) fail("cannot write {}", file.string());
}

void forEachRow(const Path& table, const std::function<void(const Strings& cells)>& visit) {
    int number = 0;
    for (const std::string& line : split(readFile(table), '\n')) {
        // Skipped lines count too, so the number matches what an editor shows.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        within(fmt::format("{}:{}", table.string(), number), [&] { visit(split(line, '|')); });
    }
}

void expectColumns(const Strings& cells, std::string_view heading) {
    if (cells.size() != split(heading, '|').size()) fail("a row here is: {}", heading);
}

std::string run(const Strings& command) {
    std::vector<char*> arguments;
    // The pointers borrow from `command`; the cast only satisfies the C signature.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    char* printed = nullptr;
    char* complaints = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &printed, &complaints,
                      &status, nullptr)) {
        fail("cannot run {}; scripts/setup installs it", command[0]);
    }
    const Owned<char, g_free> output(printed);
    const Owned<char, g_free> errors(complaints);
    // Any status but zero fails, including that of a program ended by a signal. Both texts already
    // have owners, so throwing frees them.
    if (status != 0) fail("{} failed: {}{}", command[0], output.get(), errors.get());
    return output.get();
}

}  // namespace bake
