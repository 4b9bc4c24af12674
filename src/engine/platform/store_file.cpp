/*
 * Reads and writes the settings table through prepared SQLite statements. prepare() and step()
 * check the result codes and leave failures to fail(), which turns them into a StoreError that
 * says whether the content or the disk is to blame. Statements stay local to the methods, because
 * sqlite3_close refuses to close a database that still has open ones.
 */
#include "engine/platform/store_file.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>

namespace kb {
namespace {

std::string textOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is fetched before its length, since fetching may convert the value. The length
    // keeps zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

template <class T, class Wide>
bool fits(Wide value) {
    // lowest() and not min(), which for a float is the smallest positive number.
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

/// A value that none of the store's types can hold, however it came into the file, reads as never written. SQLite
/// keeps NaN as NULL.
std::optional<Store::Value> valueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            // 3000000000 is a valid SQLite integer but too large for a 32-bit int, so it is passed
            // over and not cut short.
            if (const sqlite3_int64 whole = sqlite3_column_int64(row, column); fits<int>(whole)) {
                return static_cast<int>(whole);
            }
            return std::nullopt;
        case SQLITE_FLOAT:
            if (const double real = sqlite3_column_double(row, column); std::isfinite(real) && fits<float>(real)) {
                return static_cast<float>(real);
            }
            return std::nullopt;
        case SQLITE_TEXT: return textOf(row, column);
        default: return std::nullopt;
    }
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path) : database_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a handle even when opening fails. Owning it first lets fail() read
    // the message and still gets it closed.
    database_.reset(opened);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, 1000);  // milliseconds; a second copy of the game may be writing

    // A sound database answers with the single row "ok"; otherwise the rows describe what is
    // wrong.
    if (const Statement check = prepare("PRAGMA quick_check"); !step(check) || textOf(check.get(), 0) != "ok") {
        throw StoreError("it fails its integrity check", true);
    }
    // The value column has no declared type, so SQLite stores ints, reals and texts as they were
    // bound, and valueOf() can tell them apart.
    step(prepare("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value) WITHOUT ROWID"));
}

Store::Values StoreFile::readAll() {
    Store::Values values;
    const Statement rows = prepare("SELECT name, value FROM settings");
    while (step(rows)) {
        if (auto value = valueOf(rows.get(), 1)) values[textOf(rows.get(), 0)] = std::move(*value);
    }
    return values;
}

void StoreFile::write(std::string_view name, const Store::Value& value) {
    const Statement insert = prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
    // SQLITE_STATIC means that SQLite makes no copy: the name and the value must stay alive until
    // the step below is done.
    sqlite3_bind_text64(insert.get(), 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* whole = std::get_if<int>(&value)) sqlite3_bind_int(insert.get(), 2, *whole);
    if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(insert.get(), 2, *real);
    if (const std::string* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(insert.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // Runs the insert, which commits by itself as no transaction is open.
    step(insert);
}

StoreFile::Statement StoreFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    return {statement, &sqlite3_finalize};
}

bool StoreFile::step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    // A busy or full database ends up here too, so a write that did not happen cannot pass for one
    // that did.
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail();
    return result == SQLITE_ROW;
}

void StoreFile::fail() const {
    // The statements are fixed, so a plain error means that the file's tables are not ours.
    const int code = sqlite3_errcode(database_.get());
    // The damage flag decides whether Store renames the file, so a locked or full disk must not
    // set it.
    throw StoreError(sqlite3_errmsg(database_.get()),
                     code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

}  // namespace kb
