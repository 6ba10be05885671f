if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Quillory needs clang 19 or later: g++ 12 miscompiles its coroutines. "
                      "Configure with a preset, as in `cmake --preset release`, or use ./run.")
endif()

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(-Wall -Wextra -Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

if(QUILLORY_SANITIZERS)
  add_compile_options(-fsanitize=${QUILLORY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUILLORY_SANITIZERS})
endif()

# moc cannot parse the newer headers of the standard library, and needs none of them.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")

# Thin archives only name their objects, which saves copying all of them after every edit.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(PRECOMPILED_HEADERS
  <algorithm> <chrono> <coroutine> <deque> <filesystem> <functional> <future> <list> <map> <memory> <optional>
  <ranges> <string> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>
  <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow>)
