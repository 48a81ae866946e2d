// A value read from an XML property list: a dictionary, or a text or number. Sheets, particle definitions and the text
// tables are stored this way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PropertyList {
    std::string key;                    ///< Its name in the dictionary that holds it.
    std::string text;                   ///< Empty for a dictionary; "1" or "0" for a boolean.
    std::vector<PropertyList> entries;  ///< Empty unless it is a dictionary.

    /// The root dictionary of a file. Logs an error if the file is missing or is no such list.
    static std::optional<PropertyList> load(std::string_view path);

    /// The entry of that name, or an empty value.
    const PropertyList& operator[](std::string_view name) const;
    /// 0 unless the text is a finite number.
    float number() const;
};

}  // namespace engine
