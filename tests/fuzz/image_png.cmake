sf_add_fuzzer(fuzz_image_png SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_image_png.cpp DEPENDS sf_image)
