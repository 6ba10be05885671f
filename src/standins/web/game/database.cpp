/*
 * Runs SQL on one SQLite connection and turns the rows into plain variants. The constructor opens
 * the file, has SQLite examine it and only then applies the schema. After that, each `Run`
 * prepares, binds, steps and finalizes one statement. `Check` tells damage from other failures by
 * the type of exception it throws.
 */
#include "standins/web/game/database.h"

#include <sqlite3.h>

namespace quillory::local {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the parameters must
  // outlive the statement, as they do within `Run`.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
  if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The count is taken after the text, because fetching the text may convert the value. A NULL
  // column yields no bytes and so an empty text.
  return std::string(text, text + sqlite3_column_bytes(statement, column));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column)
    row.values.push_back(ReadColumn(statement, column));
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(file.c_str(), &opened);
  // Owned before the code is checked, so that a failed open still closes its handle.
  connection.reset(opened);
  Check(code);
  if (const std::string verdict = Run("PRAGMA quick_check(1)").at(0).Text(0); verdict != "ok")
    throw DamagedDatabase(verdict);
  Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  // SQLite numbers parameters from 1, hence the increment before use.
  for (int index = 0; const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

  std::vector<Row> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  Check(code);
  return rows;
}

void Database::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_DONE) return;
  const std::string message = sqlite3_errmsg(connection.get());
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedDatabase(message);
  throw std::runtime_error("The database of the local service failed: " + message);
}

}  // namespace quillory::local
