# Helpers shared by every subsystem's CMakeLists.txt.

set(SPINFORGE_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# sf_add_library(<name> [FOLDERS <folder> ...] [SOURCES ...] [DEPENDS ...])
# A static library of every .h and .cpp file in the current folder (and in the
# FOLDERS named, relative to it) plus SOURCES; headers are included as
# "<folder>/<file>.h" from src/.
function(sf_add_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;DEPENDS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder ${ARG_FOLDERS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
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
  # Each test gets a home of its own, so settings, caches and data folders of
  # tests running in parallel never meet (nor the user's own).
  set(home ${CMAKE_BINARY_DIR}/test-homes/${name})
  file(MAKE_DIRECTORY ${home})
  set(environment "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;XDG_DATA_HOME=${home}/.local/share;XDG_RUNTIME_DIR=${home}/runtime")
  if(SPINFORGE_TSAN)
    # Qt itself is not instrumented; the file names only Qt's own frames.
    list(APPEND environment "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
endfunction()

# sf_add_tests([DEPENDS ...]): one test per tst_<class>.cpp in the current folder.
function(sf_add_tests)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(source ${tests})
    get_filename_component(name ${source} NAME_WE)
    sf_add_test(${name} SOURCES ${source} DEPENDS ${ARG_DEPENDS})
  endforeach()
endfunction()

# sf_add_subdirectories(<folder> ...): adds each folder that has a CMakeLists.txt.
function(sf_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
