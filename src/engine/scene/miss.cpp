/*
 * Keeps a capped list of distinct miss texts, and shortens type names so that messages can use
 * them.
 */
#include "engine/scene/miss.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace kb {

void MissRecord::add(std::string description) {
    constexpr std::size_t kMostEntries = 256;
    if (entries_.size() < kMostEntries && std::ranges::find(entries_, description) == entries_.end()) {
        entries_.push_back(std::move(description));
    }
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // Starting the search at '<' skips scopes inside template arguments: "kb::Ref<kb::Object>"
    // gives "Ref<kb::Object>". Without a '<' the whole name is searched.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace kb
