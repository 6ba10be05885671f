#pragma once

#include <functional>

namespace quillory {

class Stage;

// Runs the game in a window until that is closed, and gives the exit code. `onOpened` is for the benchmark to join in.
int RunDesktopApplication(int argc, char** argv, const std::function<void(Stage&)>& onOpened = {});

}  // namespace quillory
