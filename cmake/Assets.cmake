# Embeds files as `assets/<folder>/<their name>`, uncompressed so that they are read in place.
function(embed_assets name folder)
  foreach(file IN LISTS ARGN)
    cmake_path(GET file FILENAME alias)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
  endforeach()
  qt_add_resources(quillory_game ${name} PREFIX /assets/${folder} OPTIONS --no-compress FILES ${ARGN})
endfunction()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*.json assets/*.svg assets/*.bin)
qt_add_resources(quillory_game assets PREFIX / OPTIONS --no-compress FILES ${own_assets})

if(PACKED_LEVELS)
  embed_assets(levels config ${PACKED_LEVELS})
  add_dependencies(quillory_game packed_levels)
endif()

# The sounds are too large to pass through the compiler as text, so they are patched into an object file instead.
list(TRANSFORM SOUND_CLIPS REPLACE ".*/(.+)" "<file>sounds/\\1</file>" OUTPUT_VARIABLE sound_entries)
list(JOIN sound_entries "\n" sound_entries)
file(CONFIGURE OUTPUT sounds.qrc CONTENT "<RCC><qresource prefix=\"/assets\">\n${sound_entries}\n</qresource></RCC>\n")
qt_add_big_resources(sound_objects ${CMAKE_BINARY_DIR}/sounds.qrc OPTIONS --no-compress)
add_dependencies(big_resources_sounds sound_clips)
target_sources(quillory_game PRIVATE ${sound_objects})

# Fonts and icons come from the installed packages.
set(QUILLORY_SHARE_FOLDER /usr/share CACHE PATH "Where the font and icon packages are installed")
embed_assets(fonts fonts
  ${QUILLORY_SHARE_FOLDER}/fonts/opentype/inter/Inter-Medium.otf
  ${QUILLORY_SHARE_FOLDER}/fonts/opentype/inter/Inter-Bold.otf
  ${QUILLORY_SHARE_FOLDER}/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS assets/icons.txt)
file(STRINGS assets/icons.txt icons REGEX "^[a-z0-9]")
list(REMOVE_DUPLICATES icons)
list(TRANSFORM icons REPLACE "(.+)" "${QUILLORY_SHARE_FOLDER}/bootstrap-icons/svg/\\1.svg")
embed_assets(icons icons ${icons})
