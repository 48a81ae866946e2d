#pragma once

#include <pugixml.hpp>

namespace bake {

/// Replaces every element below `root` that has `data-each="name color: red #e0443a; blue #2f86e6"` or
/// `data-each="n: 0..7"` by one copy for each row, with its `{formulas}` filled in.
void expandVariants(pugi::xml_node root);

}  // namespace bake
