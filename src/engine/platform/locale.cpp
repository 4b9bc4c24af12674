/*
 * Gathers the text files of a folder into one table per language and answers from the table of the
 * current one.
 */
#include "engine/platform/locale.h"

#include <fmt/core.h>

namespace kb {

Locale::Locale(const std::filesystem::path& folder, MissRecord& misses) : misses_(misses) {
    // Makes the first language's table even if no file fills it, so that at(language_) always
    // finds one.
    tables_[language_];
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // For menu.German.toml the stem is menu.German and the suffix .German, which loses its dot
        // below.
        const std::string suffix = file.path().stem().extension();
        if (file.path().extension() != ".toml" || suffix.empty()) continue;
        readTexts(file.path(), tables_[suffix.substr(1)]);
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
