# Helpers shared by every subsystem's CMakeLists.txt.

set(SPINFORGE_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# sf_add_library(<name> SOURCES ... [DEPENDS ...])
# A static library whose headers are included as "<folder>/<file>.h" from src/.
function(sf_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${SPINFORGE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# sf_add_test(<name> SOURCES ... [DEPENDS ...])
# A Qt Test executable registered with CTest; runs on the offscreen platform.
function(sf_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SPINFORGE_WARNINGS})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_DEPENDS})
  target_compile_definitions(${name} PRIVATE
    SPINFORGE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    SPINFORGE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false"
    TIMEOUT 600)
endfunction()

# sf_add_subdirectories(<folder> ...): adds each folder that has a CMakeLists.txt.
function(sf_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
