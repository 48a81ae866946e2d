/*
 * Loads each SVG file once and finds elements by id. load keeps the parsed documents in a map,
 * whose entries do not move, so node handles stay valid while more files are loaded. find goes
 * through an ordered list of scopes and takes the first match.
 */
#include "bake/picture/Library.h"

#include "bake/Failure.h"
#include "bake/Xml.h"
#include "bake/picture/Variants.h"

namespace bake {

Library::Library(Job& job, const Path& source)
    : job_(job), source_(load(source)), kit_(load(job.assets() / "kit/kit.svg")) {}

pugi::xml_node Library::find(const std::string& reference, pugi::xml_node origin, pugi::xml_node frame) {
    const size_t hash = reference.find('#');
    if (hash == std::string::npos) fail("\"{}\" is not \"#id\" or \"file.svg#id\"", reference);
    const std::string id = reference.substr(hash + 1);

    std::vector<pugi::xml_node> scopes = {frame, source_, kit_};
    if (hash > 0) {
        // A named file is searched alone, and its path counts from the folder of the file that
        // refers to it.
        scopes = {load(fileOf(origin).parent_path() / reference.substr(0, hash))};
    } else if (origin.root() != source_.root()) {
        scopes.insert(scopes.begin(), origin.root());
    }
    for (const pugi::xml_node scope : scopes) {
        const auto hasId = [&](pugi::xml_node node) { return id == node.attribute("id").value(); };
        if (const pugi::xml_node found = scope.find_node(hasId)) return found;
    }
    fail("nothing is called {}", reference);
}

pugi::xml_node Library::load(const Path& file) {
    // The path is normalised so that a/../b.svg and b.svg share one entry and variants are
    // expanded once.
    const auto [entry, isNew] = documents_.try_emplace(file.lexically_normal());
    pugi::xml_document& document = entry->second;
    if (isNew) {
        loadXml(document, job_.input(file));
        expandVariants(document.document_element());
    }
    return document.document_element();
}

Path Library::fileOf(pugi::xml_node node) const {
    for (const auto& [file, document] : documents_) {
        if (document.root() == node.root()) return file;
    }
    return {};
}

}  // namespace bake
