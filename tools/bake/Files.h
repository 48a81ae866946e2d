#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "bake/Strings.h"

/// Whole files, tables and other programs. Everything here fails with a message in place of returning an error.
namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

/// Visits each row of a table: a line of cells between `|`. Blank lines and lines that start with `#` are skipped.
void forEachRow(const Path& table, const std::function<void(const Strings& cells)>& visit);

/// Fails unless the row has one cell for each name in `heading` ("frame | style | box").
void expectColumns(const Strings& cells, std::string_view heading);

/// Runs a program, without a shell, and returns what it printed.
std::string run(const Strings& command);

}  // namespace bake
