/*
 * Reads and writes level records as bytes, with integers in four bytes, lowest first, and text as
 * a count followed by one table index per character. The reader moves through the record once from
 * the front and checks that something is left before it takes a byte. The table only appends, so
 * indices already written stay valid while it grows.
 */
#include "play/model/format/record_stream.h"

#include <fmt/format.h>

#include <stdexcept>

#include "play/model/format/utf16.h"

namespace quillory {

void RecordWriter::WriteInt(std::int32_t value) {
  // 258 becomes the bytes 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) WriteByte(static_cast<std::uint8_t>(value >> shift));
}

std::uint8_t RecordReader::ReadByte() {
  if (remaining.empty()) throw std::runtime_error("Bad level record: it ends early");
  const char byte = remaining.front();
  remaining.remove_prefix(1);
  return static_cast<std::uint8_t>(byte);
}

std::int32_t RecordReader::ReadInt() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{ReadByte()} << shift;
  return static_cast<std::int32_t>(value);
}

std::size_t RecordReader::ReadCount() {
  const std::int32_t count = ReadInt();
  // Every entry takes at least one byte, so a larger count cannot be true.
  if (count < 0 || std::cmp_greater(count, remaining.size()))
    throw std::runtime_error(
        fmt::format("Bad level record: a count of {} with {} bytes left", count, remaining.size()));
  return static_cast<std::size_t>(count);
}

void LightGridListLookUpTable::TryAddChar(char16_t character) {
  if (chars.contains(character)) return;
  // With 256 entries the last index is 255, the largest a byte holds.
  if (chars.size() >= Capacity)
    throw std::length_error(fmt::format("A language can use at most {} distinct characters: U+{:04X} is one too many",
                                        Capacity, unsigned{character}));
  chars += character;
}

void LightGridListLookUpTable::SerializeChar(RecordWriter& writer, char16_t character) {
  TryAddChar(character);
  writer.WriteByte(static_cast<std::uint8_t>(chars.find(character)));
}

void LightGridListLookUpTable::SerializeString(RecordWriter& writer, std::string_view text) {
  const std::u16string characters = ToUtf16(text);
  // Counts UTF-16 units, not UTF-8 bytes: "ABA" with an empty table gives the count 3, then the
  // indices 0, 1, 0.
  writer.WriteCount(characters.size());
  for (const char16_t character : characters) SerializeChar(writer, character);
}

char16_t LightGridListLookUpTable::DeserializeChar(RecordReader& reader) const {
  const std::size_t code = reader.ReadByte();
  if (code >= chars.size())
    throw std::runtime_error(fmt::format("Bad level record: character code {} in a table of {}", code, chars.size()));
  return chars[code];
}

std::string LightGridListLookUpTable::DeserializeString(RecordReader& reader) const {
  std::u16string characters(reader.ReadCount(), u'\0');
  for (char16_t& character : characters) character = DeserializeChar(reader);
  return ToUtf8(characters);
}

}  // namespace quillory
