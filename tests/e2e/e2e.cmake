# The end-to-end run of the program in a virtual X server; skipped where none can be started.
if(TALVORIN_QT)
  add_test(NAME e2e_talvorin_xvfb
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/talvorin_e2e.sh $<TARGET_FILE:talvorin>)
  set_tests_properties(e2e_talvorin_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL ON LABELS e2e)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
