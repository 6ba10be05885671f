/*
 * Serves embedded files by path, looking first among the overrides and then in the program's
 * resources.
 */
#include "platform/storage/assets.h"

#include <QDir>
#include <QResource>

#include "platform/core/process.h"

namespace quillory {
namespace {

QString Embedded(const std::string& path) { return QString::fromStdString(":/assets/" + path); }

}  // namespace

Assets& Assets::Instance() { return Process::Current().Get<Assets>(); }

std::string_view Assets::View(const std::string& path) const {
  // This view points into the stored override, so replacing that override invalidates it.
  if (const auto replaced = overrides.find(path); replaced != overrides.end()) return replaced->second;
  const QResource resource(Embedded(path));
  if (!resource.data()) throw std::runtime_error("No asset is packaged as " + path);
  return {reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size())};
}

std::vector<std::string> Assets::List(const std::string& folder) const {
  std::vector<std::string> paths;
  // Lists only the packaged files directly in the folder: overrides do not appear, and a folder
  // that does not exist gives an empty list.
  for (const QString& name : QDir(Embedded(folder)).entryList(QDir::Files, QDir::Name))
    paths.push_back(folder + '/' + name.toStdString());
  return paths;
}

}  // namespace quillory
