/*
 * Turns the ceiling table into bytes and back, and wraps both directions in guarded file access.
 * Writer and reader must agree field by field, since the entries carry no markers or total count:
 * the reader simply goes on until the bytes end. Any change of layout therefore needs another
 * Version.
 */
#include "ads/ceiling/ceiling_data_serialization.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <QDataStream>
#include <QIODevice>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace quillory::CeilingDataSerialization {
namespace {

constexpr quint8 Version = 1;
constexpr double Precision = 100000;

qint32 ToStored(double revenue) {
  using Limits = std::numeric_limits<qint32>;
  if (!std::isfinite(revenue)) return 0;
  // Clamped first, because converting a double outside the range of qint32 is undefined. A revenue
  // of 0.25 is stored as 25000, and the largest that fits is 21474.83647.
  return static_cast<qint32>(std::clamp<double>(revenue * Precision, Limits::min(), Limits::max()));
}

void WriteEntry(QDataStream& stream, const std::string& adUnit, const CeilingData& data) {
  // The length field has two bytes, so 65535 is the limit. The exception leaves Serialize before
  // the file is touched.
  if (!std::in_range<quint16>(adUnit.size())) throw std::length_error("An ad unit id is too long for the ceiling file");
  // The count has a single byte, so at most 255 revenues are written.
  const auto count = static_cast<quint8>(std::min<std::size_t>(data.bidHistory.size(), 255));
  stream << std::to_underlying(data.adType) << static_cast<quint16>(adUnit.size());
  stream.writeRawData(adUnit.data(), static_cast<int>(adUnit.size()));
  stream << static_cast<quint64>(data.displayCount) << count;
  for (const double revenue : std::span(data.bidHistory).first(count)) stream << ToStored(revenue);
}

template <class Number>
Number Read(QDataStream& stream) {
  Number number{};
  // Checked after each number, so a shortened file stops at once instead of filling the entry with
  // zeros.
  if ((stream >> number).status() != QDataStream::Ok) throw std::runtime_error("it ends inside an entry");
  return number;
}

void ReadEntry(QDataStream& stream, CeilingTable& table) {
  CeilingData data{.adType = static_cast<CeilingData::AdTypeEnum>(Read<quint8>(stream))};
  // The cast accepts any byte, so the range is checked before the value goes further. This relies
  // on MRec being the last enumerator.
  if (data.adType > CeilingData::AdTypeEnum::MRec) throw std::runtime_error("an ad type is unknown");
  std::string adUnit(Read<quint16>(stream), '\0');
  for (char& byte : adUnit) byte = static_cast<char>(Read<quint8>(stream));
  data.displayCount = Read<quint64>(stream);
  data.bidHistory.resize(Read<quint8>(stream));
  for (double& revenue : data.bidHistory) revenue = Read<qint32>(stream) / Precision;
  // The entry joins the table only when it is complete, so damage inside it leaves the earlier
  // entries as they were.
  if (!table.emplace(adUnit, std::move(data)).second) throw std::runtime_error("an ad unit occurs twice");
}

}  // namespace

std::string Serialize(const CeilingTable& table) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  stream << Version;
  for (const auto& [adUnit, data] : table) WriteEntry(stream, adUnit, data);
  return bytes.toStdString();
}

CeilingTable Deserialize(const std::string& bytes) {
  QDataStream stream(QByteArray::fromStdString(bytes));
  stream.setByteOrder(QDataStream::LittleEndian);
  CeilingTable table;
  // The test for the end comes first, so empty input gives an empty table and the version read,
  // which stands outside the try, has its byte.
  if (stream.atEnd() || Read<quint8>(stream) != Version) return table;
  try {
    while (!stream.atEnd()) ReadEntry(stream, table);
  } catch (const std::runtime_error& damage) {
    Log::Exception("The ad ceiling file is damaged: {}", damage.what());
  }
  return table;
}

void SerializeToFile(const CeilingTable& table, const std::filesystem::path& path) {
  Log::Guard([&] {
    std::filesystem::create_directories(path.parent_path());
    Files::WriteAtomically(path, Serialize(table));
  });
}

CeilingTable DeserializeFromFile(const std::filesystem::path& path) {
  CeilingTable table;
  Log::Guard([&] {
    // A file that does not exist yet is no failure and gives an empty table without a log entry.
    if (std::filesystem::exists(path)) table = Deserialize(Files::Read(path));
  });
  return table;
}

}  // namespace quillory::CeilingDataSerialization
