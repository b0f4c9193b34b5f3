# Fails on any include in the framework, the runtime or the add-ons that runs
# against the framework's order and is not listed in
# framework/AcceptedIncludes.txt, on any include of the stand-in host or its
# program from them, and on any include in the host's interface
# (host/interface) of anything but the interface itself. An accepted arrow
# that no include needs any more fails too, so the list stays the truth.
#
#     cmake -DROOT=<source folder> -P cmake/CheckIncludes.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/FrameworkLayers.cmake)
set(layers ${ORVANTA_FRAMEWORK_LAYERS})

file(STRINGS "${ROOT}/framework/AcceptedIncludes.txt" acceptedLines)
set(accepted "")
set(acceptedLineNumbers "")
set(lineNumber 0)
foreach(line IN LISTS acceptedLines)
  math(EXPR lineNumber "${lineNumber} + 1")
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^([^ ]+) -> ([a-z]+): .+")
    message(FATAL_ERROR "framework/AcceptedIncludes.txt: \"${line}\" is not \"<from> -> <folder>: why\"")
  endif()
  list(APPEND accepted "${CMAKE_MATCH_1}>${CMAKE_MATCH_2}")
  list(APPEND acceptedLineNumbers ${lineNumber})
endforeach()
set(used "")

file(GLOB_RECURSE files RELATIVE "${ROOT}"
  "${ROOT}/framework/*.h" "${ROOT}/framework/*.cpp"
  "${ROOT}/shortcut/*.h" "${ROOT}/shortcut/*.cpp"
  "${ROOT}/migration/*.h" "${ROOT}/migration/*.cpp")
list(SORT files)

set(problems 0)
foreach(file IN LISTS files)
  if(file MATCHES "^framework/([^/]+)/")
    set(from "${CMAKE_MATCH_1}")
  else()
    set(from addon)
  endif()
  list(FIND layers "${from}" fromIndex)
  if(fromIndex LESS 0)
    list(LENGTH layers fromIndex)
  endif()
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${include}")
    if(path MATCHES "^(standin|program)/")
      message("${file}: includes \"${path}\", a part of the stand-in host")
      math(EXPR problems "${problems} + 1")
      continue()
    endif()
    if(NOT path MATCHES "^([^/]+)/")
      continue()
    endif()
    set(to "${CMAKE_MATCH_1}")
    list(FIND layers "${to}" toIndex)
    if(toIndex LESS_EQUAL fromIndex)
      continue()
    endif()
    if("${file}>${to}" IN_LIST accepted)
      list(APPEND used "${file}>${to}")
      continue()
    endif()
    if("${from}>${to}" IN_LIST accepted)
      list(APPEND used "${from}>${to}")
      continue()
    endif()
    message("${file}: includes \"${path}\": ${from} reaches ${to}, against the order and not accepted")
    math(EXPR problems "${problems} + 1")
  endforeach()
endforeach()

list(LENGTH accepted acceptedCount)
if(acceptedCount GREATER 0)
  math(EXPR lastAccepted "${acceptedCount} - 1")
  foreach(index RANGE ${lastAccepted})
    list(GET accepted ${index} arrow)
    if(NOT arrow IN_LIST used)
      list(GET acceptedLineNumbers ${index} number)
      string(REPLACE ">" " -> " arrowText "${arrow}")
      message("framework/AcceptedIncludes.txt:${number}: \"${arrowText}\" is needed by no include; remove it")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endif()

# The host's interface is what an add-on compiles against: it never reaches
# the stand-in behind it, nor anything else.
file(GLOB_RECURSE interfaceFiles RELATIVE "${ROOT}" "${ROOT}/host/interface/*.h" "${ROOT}/host/interface/*.cpp")
list(SORT interfaceFiles)
foreach(file IN LISTS interfaceFiles)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${include}")
    if(NOT path MATCHES "^host/")
      message("${file}: includes \"${path}\", outside the host's interface")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} finding(s): includes against the framework's order, into the stand-in host or out of the host's interface, or accepted arrows no include needs")
endif()
