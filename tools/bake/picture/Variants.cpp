/*
 * Replaces elements that carry `data-each` by one copy per row and fills in the formulas inside
 * them. `readRows` parses the attribute into sets of variables, and `expand` walks each copy with
 * its row's variables joined to those from the elements around it. Nested lists therefore
 * multiply.
 */
#include "bake/picture/Variants.h"

#include "bake/Failure.h"
#include "bake/Xml.h"
#include "bake/picture/Formula.h"

namespace bake {
namespace {

constexpr const char* kEach = "data-each";

std::vector<Variables> readRows(const std::string& each) {
    const size_t colon = each.find(':');
    if (colon == std::string::npos) fail("{}=\"{}\" is not \"names: values; values\"", kEach, each);
    const Strings names = words(each.substr(0, colon));

    std::vector<Variables> rows;
    for (const std::string& row : split(each.substr(colon + 1), ';')) {
        if (row.empty()) continue;
        // Both ends count, so "n: 0..7" gives eight rows. With several names, ".." is ordinary
        // text.
        if (const size_t dots = row.find(".."); names.size() == 1 && dots != std::string::npos) {
            const int last = static_cast<int>(toNumber(row.substr(dots + 2)));
            for (int n = static_cast<int>(toNumber(row.substr(0, dots))); n <= last; ++n) {
                rows.push_back({{names[0], std::to_string(n)}});
            }
            continue;
        }
        // A bar as separator lets a value contain spaces.
        const Strings values = row.find('|') == std::string::npos ? words(row) : split(row, '|');
        if (values.size() != names.size()) fail("\"{}\" does not have {} values", row, names.size());
        Variables& variables = rows.emplace_back();
        for (size_t i = 0; i < names.size(); ++i) variables[names[i]] = values[i];
    }
    return rows;
}

void expand(pugi::xml_node node, const Variables& variables) {
    if (const pugi::xml_attribute each = node.attribute(kEach)) {
        // The list itself may use variables of an outer row, so it is filled in before it is
        // parsed.
        for (Variables row : readRows(substitute(each.value(), variables))) {
            pugi::xml_node copy = node.parent().insert_copy_before(node, node);
            // The copy must lose the attribute before `expand` sees it, or it would be copied
            // again without end.
            copy.remove_attribute(kEach);
            if (row.contains("color")) setAttribute(copy, "color", row["color"]);
            // Inserting keeps the keys already there, so a row's own value hides an outer one of
            // the same name. Coming after the line above, it also keeps an outer colour from being
            // set on the copy.
            row.insert(variables.begin(), variables.end());
            expand(copy, row);
        }
        node.parent().remove_child(node);
        return;
    }
    // The braces of a style sheet would otherwise be taken for formulas.
    if (isNamed(node, "style")) return;
    if (!variables.empty()) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            attribute.set_value(substitute(attribute.value(), variables).c_str());
        }
        if (node.type() == pugi::node_pcdata) node.set_value(substitute(node.value(), variables).c_str());
    }
    for (const pugi::xml_node child : childrenOf(node)) expand(child, variables);
}

}  // namespace

void expandVariants(pugi::xml_node root) {
    for (const pugi::xml_node child : childrenOf(root)) expand(child, {});
}

}  // namespace bake
