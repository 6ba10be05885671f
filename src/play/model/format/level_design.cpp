/*
 * Converts grids to compact byte records and back. Serialize and Deserialize must handle the same
 * fields in the same order, since a record holds no tags or field names. While writing, all grids
 * of a list share one character table, which grows as new characters turn up; reading needs that
 * finished table. Reading checks enumeration values, sides, counts and positions, and throws at
 * the first bad one.
 */
#include "play/model/format/level_design.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace quillory {
namespace {

[[noreturn]] void Refuse(std::string_view fault) {
  throw std::runtime_error(fmt::format("Bad level record: {}", fault));
}

void WriteEnum(RecordWriter& writer, auto value) { writer.WriteByte(static_cast<std::uint8_t>(value)); }

template <typename Enum>
Enum ReadEnum(RecordReader& reader, Enum last, std::string_view name) {
  const int value = reader.ReadByte();
  // A byte is never negative, so the upper bound is enough: arrows end at UpRight, which is 5, and
  // 6 is refused.
  if (value > std::to_underlying(last)) Refuse(fmt::format("unknown {} {}", name, value));
  return static_cast<Enum>(value);
}

void WritePosition(RecordWriter& writer, GridPosition position) {
  writer.WriteInt(position.x);
  writer.WriteInt(position.y);
}

// Braces guarantee left-to-right evaluation, so x is read before y; the arguments of a function
// call would carry no such promise.
GridPosition ReadPosition(RecordReader& reader) { return {reader.ReadInt(), reader.ReadInt()}; }

int ReadSide(RecordReader& reader) {
  const int side = reader.ReadInt();
  if (side < 1 || side > GridConfig::MaxSide) Refuse(fmt::format("a side of {} squares", side));
  return side;
}

template <typename Entry>
void WriteEntries(RecordWriter& writer, LightGridListLookUpTable& table, const std::vector<Entry>& entries) {
  writer.WriteCount(entries.size());
  for (const Entry& entry : entries) entry.Serialize(writer, table);
}

template <typename Entry>
std::vector<Entry> ReadEntries(RecordReader& reader, const LightGridListLookUpTable& table) {
  std::vector<Entry> entries;
  // The vector grows entry by entry instead of reserving the count: a Def takes at least 18 bytes,
  // so a count that passed ReadCount can still be far too high, and reading then stops with an
  // exception.
  for (std::size_t left = reader.ReadCount(); left > 0; --left) entries.push_back(Entry::Deserialize(reader, table));
  return entries;
}

void RequireInside(const GridConfig& grid, GridPosition square) {
  if (!grid.Contains(square)) Refuse(fmt::format("square {} lies outside grid {}", square, grid.GridId));
}

}  // namespace

void Def::Serialize(RecordWriter& writer, LightGridListLookUpTable& table) const {
  WritePosition(writer, position);
  WriteEnum(writer, arrowType);
  table.SerializeString(writer, definition);
  table.SerializeString(writer, word);
  writer.WriteBool(isFirstDefinition);
}

Def Def::Deserialize(RecordReader& reader, const LightGridListLookUpTable& table) {
  // The initializers run in member order, which therefore has to match the writes in Serialize.
  return {.position = ReadPosition(reader),
          .arrowType = ReadEnum(reader, GridArrowType::UpRight, "arrow"),
          .definition = table.DeserializeString(reader),
          .word = table.DeserializeString(reader),
          .isFirstDefinition = reader.ReadBool()};
}

void Letter::Serialize(RecordWriter& writer, LightGridListLookUpTable& table) const {
  WritePosition(writer, position);
  table.SerializeChar(writer, letter);
  writer.WriteBool(isHinted);
}

Letter Letter::Deserialize(RecordReader& reader, const LightGridListLookUpTable& table) {
  return {.position = ReadPosition(reader), .letter = table.DeserializeChar(reader), .isHinted = reader.ReadBool()};
}

bool GridConfig::Contains(GridPosition square) const {
  return square.x >= 0 && square.x < width && square.y >= 0 && square.y < height;
}

LightGridConfig GridConfig::Serialize(LightGridListLookUpTable& table) const {
  RecordWriter writer;
  writer.WriteBool(ClasicGrid);
  table.SerializeString(writer, GridId);
  WriteEnum(writer, GridDifficulty);
  WriteEnum(writer, GridType);
  writer.WriteInt(width);
  writer.WriteInt(height);
  WriteEntries(writer, table, arrows);
  WriteEntries(writer, table, letters);
  return {writer.Bytes()};
}

GridConfig GridConfig::Deserialize(const LightGridConfig& record, const LightGridListLookUpTable& table) {
  RecordReader reader(record.config);
  GridConfig grid{.ClasicGrid = reader.ReadBool(),
                  .GridId = table.DeserializeString(reader),
                  .GridDifficulty = ReadEnum(reader, GridDifficultyType::Hard, "difficulty"),
                  .GridType = ReadEnum(reader, quillory::GridType::Custom, "grid type"),
                  .width = ReadSide(reader),
                  .height = ReadSide(reader),
                  .arrows = ReadEntries<Def>(reader, table),
                  .letters = ReadEntries<Letter>(reader, table)};
  // The positions can be checked only now, when width and height are known. Just the clue and
  // given squares are tested here; whether a word fits is found out when GridData is built.
  for (const Def& clue : grid.arrows) RequireInside(grid, clue.position);
  for (const Letter& given : grid.letters) RequireInside(grid, given.position);
  return grid;
}

void LightGridList::Serialize(const std::vector<GridConfig>& grids) {
  LightGridListLookUpTable table;
  std::vector<LightGridConfig> records;
  records.reserve(grids.size());
  for (const GridConfig& grid : grids) records.push_back(grid.Serialize(table));
  // The list is replaced only after every grid was written, so a full table throws with the old
  // contents still in place.
  save = std::move(records);
  // Taken last, because each grid can still add characters.
  stringLookupTable = table.GetLookUpTable();
}

GridConfig LightGridList::GetGrid(int index) const {
  if (index < 0) throw std::out_of_range("Try to get config for negative index is negative, returning default config");
  // A negative index would pass this comparison, so it has to be caught above.
  if (std::cmp_greater_equal(index, save.size()))
    throw std::out_of_range("Try to get config for index that is greater than the number of grids back to default");
  return GridConfig::Deserialize(save[index], LightGridListLookUpTable(stringLookupTable));
}

}  // namespace quillory
