sf_add_fuzzer(fuzz_flash_swf SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_flash_swf.cpp DEPENDS sf_publish_flash)
