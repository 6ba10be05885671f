#pragma once

#include "platform/scene/scene.h"

namespace quillory {

// A tester's way in: F12 opens and closes the debug panel, F9 starts the auto-play and F10 stops it. The scene makes
// one only when the setting `debugPanel` is true.
class DebugKeys : SceneService {
 public:
  DebugKeys();

 private:
  void OnKeyDown(int key);
  Task<> RunPanel();
};

}  // namespace quillory
