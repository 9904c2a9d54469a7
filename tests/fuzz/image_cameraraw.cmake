sf_add_fuzzer(fuzz_image_cameraraw SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_image_cameraraw.cpp DEPENDS sf_image)
