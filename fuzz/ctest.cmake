# A short fixed-seed run of every fuzz target (fuzz/fuzz_*.cpp) with the test suite. The targets
# are built with clang in <build>/fuzz by scripts/fuzz.sh; without clang the entries are skipped.
file(GLOB vrax_fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
set(vrax_fuzz_script ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh)
set(vrax_fuzz_build ${CMAKE_BINARY_DIR}/fuzz)

add_test(NAME fuzz_build COMMAND ${vrax_fuzz_script} --build-only --build-dir ${vrax_fuzz_build})
set_tests_properties(fuzz_build PROPERTIES FIXTURES_SETUP vrax_fuzz SKIP_RETURN_CODE 77 TIMEOUT 1800)
foreach(source IN LISTS vrax_fuzz_sources)
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" target ${name})
  add_test(NAME ${name} COMMAND ${vrax_fuzz_script} --smoke --build-dir ${vrax_fuzz_build} ${target})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED vrax_fuzz SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
