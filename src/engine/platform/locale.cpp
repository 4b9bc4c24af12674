#include "engine/platform/locale.h"

#include <fmt/core.h>
#include <toml++/toml.h>

namespace kb {
namespace {

void flatten(const toml::table& source, const std::string& prefix, Locale::Table& texts) {
    for (const auto& [key, node] : source) {
        const std::string term = prefix + std::string(key.str());
        if (const toml::table* inner = node.as_table()) {
            flatten(*inner, term + ".", texts);
        } else {
            texts[term] = node.value_or(std::string());
        }
    }
}

}  // namespace

Locale::Locale(const std::filesystem::path& folder, MissRecord& misses) : misses_(misses) {
    tables_[language_];
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string suffix = file.path().stem().extension();
        if (file.path().extension() != ".toml" || suffix.empty()) continue;
        flatten(toml::parse_file(file.path().string()), "", tables_[suffix.substr(1)]);
    }
}

void Locale::setLanguage(std::string_view language) {
    language_ = tables_.contains(language) ? language : kFirstLanguage;
}

std::string Locale::text(std::string_view term) const {
    const Table& texts = tables_.at(language_);
    if (const auto found = texts.find(term); found != texts.end()) return found->second;
    misses_.add(fmt::format("no {} text for \"{}\"", language_, term));
    return std::string(term);
}

bool Locale::has(std::string_view term) const {
    return tables_.at(language_).contains(term);
}

}  // namespace kb
