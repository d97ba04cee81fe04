# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# The layering check: every #include "folder/..." of a target's files must
# name a file of the target itself or of a library it links (directly, or
# through the public links of those). The rule lives in CMake's own target
# declarations; this writes them out for cmake/CheckLayering.py, which the
# test LayeringIncludes runs (see docs/architecture.md, "The folders").

# Sets <out> to every target defined in <dir> and the directories below it.
function(tilora_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    tilora_targets_below("${subdirectory}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A CMake list as a JSON array of strings.
function(tilora_json_strings out)
  set(items "")
  foreach(item IN LISTS ARGN)
    string(REPLACE "\\" "\\\\" item "${item}")
    string(REPLACE "\"" "\\\"" item "${item}")
    list(APPEND items "\"${item}\"")
  endforeach()
  list(JOIN items ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

# Writes <output>: the source and build roots, and for each library and
# executable its folder, its listed files and what it links, as declared.
# Called once every target is defined, at the end of the top CMakeLists.txt.
function(tilora_write_layering output)
  tilora_targets_below("${CMAKE_SOURCE_DIR}" targets)
  set(entries "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    set(properties "")
    foreach(property SOURCES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(values ${target} ${property})
      if(NOT values)
        set(values "")
      endif()
      tilora_json_strings(json ${values})
      list(APPEND properties "\"${property}\": ${json}")
    endforeach()
    list(JOIN properties ", " properties)
    list(APPEND entries "{\"name\": \"${target}\", \"type\": \"${type}\", \"folder\": \"${folder}\", ${properties}}")
  endforeach()
  list(JOIN entries ",\n  " entries)
  file(WRITE "${output}"
    "{\"sourceRoot\": \"${CMAKE_SOURCE_DIR}\", \"buildRoot\": \"${CMAKE_BINARY_DIR}\", \"targets\": [\n  ${entries}\n]}\n")
endfunction()
