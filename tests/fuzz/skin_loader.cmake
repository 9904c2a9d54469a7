# The skin document is compiled into the target so that it is instrumented.
file(GLOB skin_loader_sources ${PROJECT_SOURCE_DIR}/src/skin/*.h ${PROJECT_SOURCE_DIR}/src/skin/*.cpp)
sf_add_fuzzer(fuzz_skin_loader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_skin_loader.cpp ${skin_loader_sources}
  DEPENDS sf_foundation sf_image Qt6::Core Qt6::Gui Qt6::Xml Qt6::Svg ZLIB::ZLIB)
target_include_directories(fuzz_skin_loader PRIVATE ${PROJECT_SOURCE_DIR}/src)
