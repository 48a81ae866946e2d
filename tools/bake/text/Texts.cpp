/*
 * Checks tables of translated texts, merges them into one map sorted by key, and writes a property
 * list for each language from it. `readTexts` also serves the font baking, which gathers the
 * characters to keep from the same map, so both reject the same mistakes.
 */
#include "bake/text/Texts.h"

#include "bake/Failure.h"
#include "bake/Xml.h"

namespace bake {
namespace {

/// The placeholders in order, such as "%d%02d". A per cent sign before anything else is just that.
std::string placeholders(const std::string& text) {
    std::string found;
    // "%d of %02d%%" gives "%d%02d". The second sign of "%%" is skipped, or "%%d" would pass for a
    // placeholder. Where only digits and dots follow a sign, no other sign can come, so the search
    // ends.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        const size_t end = text.find_first_not_of("0123456789.", at + 1);
        if (end == std::string::npos) break;
        if (text[end] >= 'a' && text[end] <= 'z') found += text.substr(at, end - at + 1);
        if (text[end] == '%') at = end;
    }
    return found;
}

Texts::mapped_type readTranslations(const Strings& cells) {
    Texts::mapped_type translations;
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        // Cell 0 is the key, so language `i` stands in cell `i + 1`. A short row fails here with
        // the language's name, before the columns are checked as a whole.
        if (i + 1 >= cells.size() || cells[i + 1].empty()) fail("the text is missing in {}", kLanguages[i]);
        translations[i] = cells[i + 1];
        // Order counts too: "%s %d" does not match "%d %s".
        if (placeholders(translations[i]) != placeholders(translations[0])) {
            fail("the placeholders differ between {} and {}", kLanguages[0], kLanguages[i]);
        }
    }
    expectColumns(cells, "key | en | zh | fr | ru | ko | ja");
    return translations;
}

}  // namespace

Texts readTexts(Job& job, const std::vector<Path>& tables) {
    Texts texts;
    std::map<std::string, Path> owners;
    for (const Path& table : tables) {
        forEachRow(job.input(table), [&](const Strings& cells) {
            const std::string& key = cells[0];
            // `emplace` leaves an existing entry alone, so `owners` still names the first table.
            if (!owners.emplace(key, table).second) {
                fail("the key {} is given twice, first in {}", key, owners[key].string());
            }
            texts[key] = within(key, [&] { return readTranslations(cells); });
        });
    }
    return texts;
}

void bakeTexts(Job& job, const std::vector<Path>& tables) {
    const Texts texts = readTexts(job, tables);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        pugi::xml_document document;
        const pugi::xml_node dictionary = startPropertyList(document);
        for (const auto& [key, translations] : texts) {
            addEntry(dictionary, key, "string").text() = translations[i].c_str();
        }
        saveXml(document, job.output(fmt::format("nqgameinfo_{}.plist", kLanguages[i])));
    }
}

}  // namespace bake
