#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/text_table.h"
#include "engine/scene/miss.h"

namespace kb {

/// Every text of the game, by term and language. A file <topic>.<Language>.toml holds `term = "text"` lines; a term
/// inside `[table]` is "table.term".
class Locale {
public:
    using Table = TextTable;
    static constexpr std::string_view kFirstLanguage = "English";

    Locale(const std::filesystem::path& folder, MissRecord& misses);

    const std::string& language() const { return language_; }
    /// A language without texts counts as English.
    void setLanguage(std::string_view language);

    /// A term without a text is recorded as a miss and stands for itself.
    std::string text(std::string_view term) const;
    bool has(std::string_view term) const;
    const std::map<std::string, Table, std::less<>>& tables() const { return tables_; }

private:
    MissRecord& misses_;
    std::map<std::string, Table, std::less<>> tables_;
    std::string language_{kFirstLanguage};
};

}  // namespace kb
