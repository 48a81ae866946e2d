// A JSON object of the remote configuration, read without trusting it. A member that is missing or of the wrong type
// leaves its field as it was, and a value that is no object has no members.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ConfigObject {
public:
    /// The root of a document; none, with a warning, if the text is not JSON.
    static std::optional<ConfigObject> parse(const std::string& text);

    ConfigObject operator[](std::string_view name) const;

    /// Any value but `true` switches the field off.
    void read(std::string_view name, bool& field) const;
    void read(std::string_view name, int& field) const;
    void read(std::string_view name, std::string& field) const;
    /// Prefers the member of the interface language to the plain one.
    void readLocalized(std::string_view name, std::string& field) const;
    /// The objects of an array. None if the member is missing; empty if it is anything but an array.
    std::optional<std::vector<ConfigObject>> readList(std::string_view name) const;

private:
    /// A value and a share in its document; it keeps the parser out of this header.
    struct Place;

    explicit ConfigObject(Place place);

    std::shared_ptr<const Place> place_;
};
