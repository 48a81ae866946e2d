/*
 * Loads the text table of the interface language into a map and answers lookups from it. The map
 * is filled once, on construction, while getLocalImg() asks for the language at each call.
 */
#include "shared/NqTextManager.h"

#include <algorithm>

#include "engine/core/Language.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace {

std::string tablePath(engine::Language language) {
    return fmt::format("nqgameinfo_{}.plist", engine::languageCode(language));
}

}  // namespace

std::string NqTextManager::getStringByName(std::string_view key) const {
    const auto found = texts_.find(key);
    if (found != texts_.end()) return found->second;
    engine::logError("there is no text {}", key);
    return {};
}

std::string NqTextManager::getLocalImg(std::string_view name) {
    std::string localName(name);
    if (engine::getLanguage() != engine::Language::Chinese) {
        // Without a dot rfind gives npos, which min turns into the end of the name: "a.png"
        // becomes "a_en.png", and "a" becomes "a_en".
        localName.insert(std::min(name.rfind('.'), name.size()), "_en");
    }
    return localName;
}

void NqTextManager::loadNqStringData() {
    std::string path = tablePath(engine::getLanguage());
    if (!engine::Files::isFile(path)) {
        engine::logWarning("there is no text table {}", path);
        path = tablePath(engine::Language::English);
    }

    auto table = engine::PropertyList::load(path);
    if (!table) return;
    for (engine::PropertyList& entry : table->entries) {
        // A backslash in the table stands for a line break.
        std::replace(entry.text.begin(), entry.text.end(), '\\', '\n');
        // Of two entries with the same key, emplace keeps the first.
        texts_.emplace(std::move(entry.key), std::move(entry.text));
    }
}
