/*
 * Draws numbers and bytes straight from Qt's system generator, and identifiers from QUuid, keeping
 * no state between calls.
 */
#include "platform/crypto/random.h"

#include <algorithm>

#include <QRandomGenerator>
#include <QUuid>

namespace quillory {

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::ranges::generate(bytes, [] { return static_cast<char>(QRandomGenerator::system()->generate()); });
  return bytes;
}

int RandomInt(int from, int to) {
  // Widened to 64 bits because `to - from` can pass the range of an int. Reversed bounds give
  // `from` too.
  return from < to ? static_cast<int>(QRandomGenerator::system()->bounded(qint64{from}, qint64{to})) : from;
}

double RandomFraction() { return QRandomGenerator::system()->generateDouble(); }

std::string NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

}  // namespace quillory
