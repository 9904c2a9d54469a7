# The archive reader is compiled into the target so that it is instrumented.
sf_add_fuzzer(fuzz_skin_zipfile
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_skin_zipfile.cpp ${PROJECT_SOURCE_DIR}/src/skin/zipfile.cpp
  DEPENDS Qt6::Core ZLIB::ZLIB)
target_include_directories(fuzz_skin_zipfile PRIVATE ${PROJECT_SOURCE_DIR}/src)
