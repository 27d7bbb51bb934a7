# Every folder builds its logic as one library from the sources in the folder
# and its windows as a second library from the sources in windows/ (or widgets/).
# Sources are globbed so that adding a file needs no edit here.

set(ZOLVARO_WARNINGS -Wall -Wextra -Wpedantic)

function(zolvaro_library name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  # A folder's main.cpp belongs to its executable.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZOLVARO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# One GoogleTest executable per test folder; its main() comes from test support.
function(zolvaro_gtest name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${ZOLVARO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} zolvaro_test_support GTest::gtest)
  add_dependencies(${name} zolvaro_dist)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# One QtTest executable per window test file (tests/<area>/windows/*_test.cpp).
function(zolvaro_qtests area dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  foreach(src ${sources})
    get_filename_component(base ${src} NAME_WE)
    set(name ${area}_${base})
    add_executable(${name} ${src})
    target_compile_options(${name} PRIVATE ${ZOLVARO_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_LINK} zolvaro_test_support_widgets Qt6::Test)
    add_dependencies(${name} zolvaro_dist)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
