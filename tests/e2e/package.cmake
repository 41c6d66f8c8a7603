# The Debian package made from this build, then checked by lintian and installed and run end to
# end. Each test skips with its reason where its tools are missing.
if(TALVORIN_QT)
  set(package_test_dir ${CMAKE_BINARY_DIR}/package-test)
  set(deb_architecture amd64)
  find_program(DPKG_COMMAND dpkg)
  if(DPKG_COMMAND)
    execute_process(COMMAND ${DPKG_COMMAND} --print-architecture
                    OUTPUT_VARIABLE deb_architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(deb ${package_test_dir}/talvorin_${PROJECT_VERSION}_${deb_architecture}.deb)
  add_test(NAME package_deb
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
            ${CMAKE_CPACK_COMMAND} -G DEB --config CPackConfig.cmake -B ${package_test_dir})
  add_test(NAME package_lintian
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package_lintian.sh
            ${deb})
  add_test(NAME package_e2e_xvfb
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package_e2e.sh
            ${deb})
  set_tests_properties(package_deb PROPERTIES FIXTURES_SETUP debian_package TIMEOUT 120
                       RUN_SERIAL ON LABELS package)
  set_tests_properties(package_lintian package_e2e_xvfb PROPERTIES FIXTURES_REQUIRED debian_package
                       SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL ON LABELS package)
endif()
