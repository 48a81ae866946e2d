// The games keep their numbers in the store as encoded decimal text. These read and write them; flushing is the
// caller's.
#pragma once

#include <string_view>

/// `fallback` if nothing is stored; also, with an error in the log, if what is stored is no number.
int readEncoded(std::string_view key, int fallback = 0);
/// The same, and a number outside `min` to `max` counts as damaged.
int readEncoded(std::string_view key, int fallback, int min, int max);

void writeEncoded(std::string_view key, int value);
