#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kb {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Adds the `name = "text"` lines of a TOML file; a name inside `[table]` is "table.name". Throws std::runtime_error if
/// the file is missing or malformed.
void readTexts(const std::filesystem::path& file, TextTable& texts);

}  // namespace kb
