#include "engine/platform/store_file.h"

#include <sqlite3.h>

namespace kb {
namespace {

std::string textOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path) : database_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(opened);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, 1000);  // milliseconds; a second copy of the game may be writing

    if (const Statement check = prepare("PRAGMA quick_check"); !step(check) || textOf(check.get(), 0) != "ok") {
        throw StoreError("it fails its integrity check", true);
    }
    step(prepare("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value) WITHOUT ROWID"));
}

Store::Values StoreFile::readAll() {
    Store::Values values;
    const Statement rows = prepare("SELECT name, value FROM settings");
    while (step(rows)) {
        sqlite3_stmt* row = rows.get();
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: values[textOf(row, 0)] = sqlite3_column_int(row, 1); break;
            case SQLITE_FLOAT: values[textOf(row, 0)] = static_cast<float>(sqlite3_column_double(row, 1)); break;
            case SQLITE_TEXT: values[textOf(row, 0)] = textOf(row, 1); break;
            default: break;  // SQLite keeps NaN as NULL; it reads as never written
        }
    }
    return values;
}

void StoreFile::write(std::string_view name, const Store::Value& value) {
    const Statement insert = prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
    sqlite3_bind_text64(insert.get(), 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* whole = std::get_if<int>(&value)) sqlite3_bind_int(insert.get(), 2, *whole);
    if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(insert.get(), 2, *real);
    if (const std::string* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(insert.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    step(insert);
}

StoreFile::Statement StoreFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    return {statement, &sqlite3_finalize};
}

bool StoreFile::step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail();
    return result == SQLITE_ROW;
}

void StoreFile::fail() const {
    // The statements are fixed, so a plain error means that the file's tables are not ours.
    const int code = sqlite3_errcode(database_.get());
    throw StoreError(sqlite3_errmsg(database_.get()),
                     code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

}  // namespace kb
