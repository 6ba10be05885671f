/*
 * Shares a picture by way of the clipboard and a PNG file. The clipboard is filled first, on the
 * calling thread, so the picture is there even if the file cannot be written. Encoding and writing
 * then run on a worker, and the log line follows only when both have succeeded.
 */
#include "platform/desktop/share_sheet.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/storage/files.h"
#include "platform/tasks/worker.h"

namespace quillory::ShareSheet {
namespace {

void CopyToClipboard(const SharedPicture& content) {
  auto data = std::make_unique<QMimeData>();
  data->setImageData(content.picture);
  data->setText(QString::fromStdString(content.subject + '\n' + content.text));
  // The clipboard takes ownership of the data.
  QGuiApplication::clipboard()->setMimeData(data.release());
}

void SavePng(const QImage& picture, const std::filesystem::path& path) {
  QBuffer png;
  if (!picture.save(&png, "PNG")) throw std::runtime_error("The picture to share could not be encoded");
  std::filesystem::create_directories(path.parent_path());
  Files::WriteAtomically(path, png.data().toStdString());
}

}  // namespace

Task<> Share(SharedPicture content) {
  CopyToClipboard(content);
  const std::filesystem::path path = Process::Current().DataFolder() / "shared" / content.fileName;
  // Captured by value: the worker shares no reference with the coroutine's frame.
  co_await RunOnWorker([picture = content.picture, path] { SavePng(picture, path); });
  Log::Info("The picture is on the clipboard and in {}", path.string());
}

}  // namespace quillory::ShareSheet
