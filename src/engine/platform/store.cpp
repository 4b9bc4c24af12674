/*
 * Keeps the settings in a map and mirrors changes to a database file. Reads use the map alone. A
 * StoreError ends in giveUpFile(), after which the map carries on by itself, except that a damaged
 * file is first set aside and opened anew.
 */
#include "engine/platform/store.h"

#include <fmt/core.h>

#include "engine/platform/store_file.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

/// Renames the file to a name that is still free, and returns that.
fs::path setAside(const fs::path& file) {
    std::error_code error;
    fs::path kept = file.string() + ".damaged";
    // Tries .damaged, then .damaged2, .damaged3 and so on, so an earlier kept file is not
    // overwritten.
    for (int number = 2; fs::exists(kept, error); ++number) kept = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, kept, error);
    if (error) throw StoreError("it is damaged and cannot be renamed: " + error.message(), false);
    return kept;
}

}  // namespace

Store::Store(const fs::path& file) : path_(file) {
    if (file.empty()) return;
    try {
        try {
            open(file);
        } catch (const StoreError& error) {
            if (!error.damage) throw;
            const fs::path kept = setAside(file);
            fmt::print(stderr, "The settings file was damaged ({}); it is kept as {} and the game starts afresh.\n",
                       error.what(), kept.string());
            // A second failure, of whatever kind, goes to the outer handler; there is no further
            // retry.
            open(file);
        }
    } catch (const StoreError& error) {
        giveUpFile(error.what());
    }
}

Store::~Store() = default;

void Store::open(const fs::path& file) {
    auto opened = std::make_unique<StoreFile>(file);
    // Only a file that has been read through becomes file_. If reading throws, the database is
    // closed on the way out, before setAside() renames it.
    values_ = opened->readAll();
    file_ = std::move(opened);
}

void Store::write(std::string_view name, Value value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(name), value);
    // An unchanged value costs no disk write; a new name is written even when its value is 0.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    try {
        if (file_) file_->write(name, entry->second);
    } catch (const StoreError& error) {
        giveUpFile(error.what());
    }
}

void Store::giveUpFile(std::string_view reason) {
    // With no file left, write() skips the disk, so the message below is not repeated.
    file_.reset();
    fmt::print(stderr, "Cannot save to {} ({}); changes will last only until the game is closed.\n", path_.string(),
               reason);
}

}  // namespace kb
