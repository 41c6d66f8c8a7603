# Lists Qt includes in the pure halves of the modules (everything outside their qt/ folders):
# Qt's own headers and the headers of any qt/ folder.
# Run as a script (-DSOURCE_DIR=...) by a test, and included by the configure.
set(pure_offenders "")
foreach(dir common engine reports cosmodynes dataview display dialogs app platform places elect cli)
  file(GLOB files ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]((Q[A-Za-z]|Qt)|[a-z_]+/qt/)")
    if(hits)
      list(APPEND pure_offenders "${f}: ${hits}")
    endif()
  endforeach()
endforeach()
if(CMAKE_SCRIPT_MODE_FILE AND pure_offenders)
  list(JOIN pure_offenders "\n  " text)
  message(FATAL_ERROR "Qt includes in pure modules:\n  ${text}")
endif()
