/*
 * Parses a TOML file and flattens its nested tables into one map with dotted names.
 */
#include "engine/platform/text_table.h"

#include <toml++/toml.h>

namespace kb {
namespace {

void flatten(const toml::table& source, const std::string& prefix, TextTable& texts) {
    for (const auto& [key, node] : source) {
        const std::string name = prefix + std::string(key.str());
        if (const toml::table* inner = node.as_table()) {
            flatten(*inner, name + ".", texts);
        } else {
            // A value that is not a string becomes the empty text, and a name already in the map
            // is overwritten.
            texts[name] = node.value_or(std::string());
        }
    }
}

}  // namespace

void readTexts(const std::filesystem::path& file, TextTable& texts) {
    // Parsing ends before the first text is added, so a malformed file leaves the map untouched.
    flatten(toml::parse_file(file.string()), "", texts);
}

}  // namespace kb
