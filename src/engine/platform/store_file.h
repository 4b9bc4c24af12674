#pragma once

#include <stdexcept>

#include "engine/platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kb {

struct StoreError : std::runtime_error {
    StoreError(const std::string& reason, bool isDamage) : std::runtime_error(reason), damage(isDamage) {}
    bool damage;  ///< The file's content is at fault, not the disk.
};

/// The SQLite database behind the store. Each write is its own transaction, so it happens whole or not at all.
/// Everything here throws StoreError.
class StoreFile {
public:
    explicit StoreFile(const std::filesystem::path& path);

    Store::Values readAll();
    void write(std::string_view name, const Store::Value& value);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const char* sql);
    /// True while there is a row.
    bool step(const Statement& statement);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace kb
