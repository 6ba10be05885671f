#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace quillory {

// Writes the little-endian primitives of a level record.
class RecordWriter {
 public:
  void WriteByte(std::uint8_t value) { bytes += static_cast<char>(value); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt(std::int32_t value);
  void WriteCount(std::size_t count) { WriteInt(static_cast<std::int32_t>(count)); }

  const std::string& Bytes() const { return bytes; }

 private:
  std::string bytes;
};

// Reads them back, throwing std::runtime_error rather than reading past the end.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : remaining(bytes) {}

  std::uint8_t ReadByte();
  bool ReadBool() { return ReadByte() != 0; }
  std::int32_t ReadInt();
  // A number of entries that the rest of the record could hold, and that is thus safe to allocate for.
  std::size_t ReadCount();

 private:
  std::string_view remaining;
};

// The characters of one language's grids. A record stores each character as its one-byte index in this table.
class LightGridListLookUpTable {
 public:
  static constexpr std::size_t Capacity = 256;

  LightGridListLookUpTable() = default;
  explicit LightGridListLookUpTable(std::u16string chars) : chars(std::move(chars)) {}

  // Appends the character unless present; throws std::length_error when the table is full.
  void TryAddChar(char16_t character);
  const std::u16string& GetLookUpTable() const { return chars; }

  void SerializeChar(RecordWriter& writer, char16_t character);
  void SerializeString(RecordWriter& writer, std::string_view text);
  char16_t DeserializeChar(RecordReader& reader) const;
  std::string DeserializeString(RecordReader& reader) const;

 private:
  std::u16string chars;
};

}  // namespace quillory
