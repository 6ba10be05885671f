#pragma once

#include <string>

#include <QImage>

#include "platform/tasks/task.h"

namespace quillory {

struct SharedPicture {
  std::string subject;
  std::string text;
  QImage picture;
  std::string fileName;
};

namespace ShareSheet {

// Puts the picture on the clipboard with its text, and saves it as a PNG file in the data folder's `shared`.
Task<> Share(SharedPicture content);

}  // namespace ShareSheet
}  // namespace quillory
