#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace quillory::local {

// The file is no database, or no longer a whole one.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One SQLite file. Failures throw `DamagedDatabase` or else `std::runtime_error`.
class Database {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  struct Row {
    std::int64_t Integer(std::size_t column) const { return std::get<std::int64_t>(values.at(column)); }
    double Real(std::size_t column) const { return std::get<double>(values.at(column)); }
    const std::string& Text(std::size_t column) const { return std::get<std::string>(values.at(column)); }

    std::vector<Value> values;
  };

  // Opens or creates the file, checks it, and runs the statements of the schema.
  Database(const std::filesystem::path& file, const char* schema);

  // One statement, with the values bound to its question marks.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace quillory::local
