sf_add_fuzzer(fuzz_image_psd SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_image_psd.cpp DEPENDS sf_image)
