# Every layout joins the one module `Quillory` under its bare file name, wherever it sits in src/.
file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} src/*.qml)
foreach(layout IN LISTS layouts)
  cmake_path(GET layout FILENAME name)
  set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
set_source_files_properties(src/ui/kit/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

# The layouts are compiled ahead, their bindings to C++ where their types allow, so that the tests run what the
# program runs.
qt_add_qml_module(quillory_game URI Quillory VERSION 1.0 NO_PLUGIN NO_LINT
  RESOURCE_PREFIX /
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Quillory
  DEPENDENCIES QtQuick
  QML_FILES ${layouts})

# The generated registration includes headers by their bare names.
list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
list(REMOVE_DUPLICATES folders)
set_source_files_properties(${CMAKE_BINARY_DIR}/quillory_game_qmltyperegistrations.cpp
  PROPERTIES INCLUDE_DIRECTORIES "${folders}")
