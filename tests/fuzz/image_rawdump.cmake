sf_add_fuzzer(fuzz_image_rawdump SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_image_rawdump.cpp DEPENDS sf_image)
