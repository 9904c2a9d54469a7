sf_add_fuzzer(fuzz_image_jpeg SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_image_jpeg.cpp DEPENDS sf_image)
