/*
 * Parses the configuration and hands out small views on its values. Each view shares ownership of
 * the whole document and points at one value inside it, so it stays valid after the view it came
 * from is gone. A lookup that finds nothing gives an empty view, and reading from that leaves the
 * caller's field as it was. Callers can therefore set defaults first and go down through missing
 * sections without checks.
 */
#include "promo/ConfigObject.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "promo/NqConfigUtils.h"

namespace {

/// Converts numbers itself: the configuration knows only 32-bit integers, and the parser's own conversion reads
/// outside its table of powers when it is given an extreme exponent.
struct Document : rapidjson::Document {
    // The reader passes each number as text, and the whole of it must be an int: 42 is stored,
    // while 1.5, 1e3 and 3000000000 become null, which the readers of integers skip.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        int number = 0;
        const auto [end, error] = std::from_chars(text, text + length, number);
        return error == std::errc() && end == text + length ? Int(number) : Null();
    }
};

/// Without recursion, so that no depth of nesting can overflow the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

}  // namespace

struct ConfigObject::Place {
    // Keeps the document alive for as long as the pointer into it is in use.
    std::shared_ptr<const rapidjson::Document> document;
    const rapidjson::Value* value = nullptr;

    const rapidjson::Value* find(std::string_view name) const {
        // Looking inside a missing value or one that is no object finds nothing, which is what
        // makes chained lookups work.
        if (!value || !value->IsObject()) return nullptr;
        const auto member = value->FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
        return member == value->MemberEnd() ? nullptr : &member->value;
    }
};

ConfigObject::ConfigObject(Place place) : place_(std::make_shared<Place>(std::move(place))) {}

std::optional<ConfigObject> ConfigObject::parse(const std::string& text) {
    const auto document = std::make_shared<Document>();
    rapidjson::ParseResult result;
    auto fill = [&](rapidjson::Document& /*base*/) {
        rapidjson::StringStream stream(text.c_str());
        // The reader must be given the derived Document, because it picks the handler's methods by
        // static type. The base that Populate() offers would bypass RawNumber above.
        result = rapidjson::Reader().Parse<kParseFlags>(stream, *document);
        return !result.IsError();
    };
    // Moves the finished root value into the document, but only if the lambda reports success.
    document->Populate(fill);
    if (!result.IsError()) return ConfigObject({document, document.get()});

    engine::logWarning("the remote configuration is not JSON, at byte {}: {}", result.Offset(),
                       rapidjson::GetParseError_En(result.Code()));
    return std::nullopt;
}

ConfigObject ConfigObject::operator[](std::string_view name) const {
    return ConfigObject({place_->document, place_->find(name)});
}

void ConfigObject::read(std::string_view name, bool& field) const {
    // Any present value other than true, even 1 or "true", sets the field to false, whereas the
    // other two readers ignore a value of the wrong type.
    if (const auto* member = place_->find(name)) field = member->IsTrue();
}

void ConfigObject::read(std::string_view name, int& field) const {
    const auto* member = place_->find(name);
    if (member && member->IsInt()) field = member->GetInt();
}

void ConfigObject::read(std::string_view name, std::string& field) const {
    const auto* member = place_->find(name);
    // The explicit length keeps a text whole even if it contains a zero character.
    if (member && member->IsString()) field.assign(member->GetString(), member->GetStringLength());
}

void ConfigObject::readLocalized(std::string_view name, std::string& field) const {
    // The plain name is read first, so it serves as the fallback when the localized one is missing
    // or not a string.
    read(name, field);
    read(NqConfigUtils::converToLocalKey(name), field);
}

// A missing list gives nullopt and a value that is no array gives an empty list, so a caller can
// keep its old entries in the first case and clear them in the second.
std::optional<std::vector<ConfigObject>> ConfigObject::readList(std::string_view name) const {
    const auto* member = place_->find(name);
    if (!member) return std::nullopt;

    std::vector<ConfigObject> objects;
    if (!member->IsArray()) return objects;
    for (const auto& element : member->GetArray()) {
        // Other elements are skipped: [{}, 3, {}] gives two objects, so positions may differ from
        // those in the text.
        if (element.IsObject()) objects.push_back(ConfigObject({place_->document, &element}));
    }
    return objects;
}
