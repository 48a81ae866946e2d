// What the settings store holds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
/// The file records a value's type by its position here, so the order is fixed.
using StoredValue = std::variant<int, bool, std::string, Bytes>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace engine
