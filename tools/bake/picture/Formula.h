#pragma once

#include <map>
#include <string>

namespace bake {

using Variables = std::map<std::string, std::string>;

/// Replaces each `{name}` by the variable's value, and each formula such as `{40 + 84 * i}` by its result.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace bake
