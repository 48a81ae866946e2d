/*
 * Checks a particle property list key by key, then saves it as a resource. Each value is checked
 * under its key's name, so a failure says which key is wrong. The image is only noted as needed,
 * which leaves it to the audit to find out whether some source makes it.
 */
#include "bake/Particles.h"

#include <algorithm>
#include <array>

#include "bake/Failure.h"
#include "bake/Xml.h"

namespace bake {
namespace {

constexpr std::array kVaryingNumbers = {"count", "duration", "life", "speed", "angle", "spin", "startSize", "endSize"};
constexpr std::array kFixedNumbers = {"spreadX", "spreadY", "gravityX", "gravityY", "startOpacity", "endOpacity"};
constexpr std::array kRequired = {"image", "count", "life", "startSize"};

bool holdsNumber(const std::string& key) {
    // These keys also exist with a suffix: both "life" and "lifeVariance" are accepted, but
    // "gravityXVariance" is not.
    const auto isVarying = [&](const std::string& name) { return key == name || key == name + "Variance"; };
    return std::ranges::any_of(kVaryingNumbers, isVarying) || std::ranges::count(kFixedNumbers, key) > 0;
}

void checkEntry(Job& job, const std::string& key, pugi::xml_node value) {
    if (key == "image") {
        job.need(value.text().get());
    } else if (key == "additive") {
        if (!isNamed(value, "true") && !isNamed(value, "false")) fail("must be <true/> or <false/>");
    } else if (holdsNumber(key)) {
        if (!isNamed(value, "integer") && !isNamed(value, "real")) fail("must be an <integer> or a <real>");
        const double number = toNumber(trim(value.text().get()));
        // Of the accepted keys, only "startOpacity" and "endOpacity" end this way.
        if (key.ends_with("Opacity") && (number < 0 || number > 1)) fail("must be from 0 to 1");
    } else {
        fail("no such key");
    }
}

}  // namespace

void bakeParticles(Job& job, const Path& source) {
    pugi::xml_document document;
    loadXml(document, source);
    pugi::xml_node list = document.child("plist");

    std::set<std::string> keys;
    for (const pugi::xml_node entry : list.child("dict").children("key")) {
        const std::string key = entry.text().get();
        if (!keys.insert(key).second) fail("the key {} is given twice", key);
        // A property list pairs keys and values by order alone, so the value is whichever element
        // follows the key.
        within(key, [&] { checkEntry(job, key, entry.next_sibling()); });
    }
    for (const char* key : kRequired) {
        if (!keys.contains(key)) fail("the key {} is missing", key);
    }

    const std::string resource = list.attribute("output").value();
    if (resource.empty()) fail("<plist> needs output=\"<resource path>\"");
    // The attribute is meant for the baker, so it is taken out before the copy is saved.
    list.remove_attribute("output");
    saveXml(document, job.output(resource));
}

}  // namespace bake
