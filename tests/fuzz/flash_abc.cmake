sf_add_fuzzer(fuzz_flash_abc SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_flash_abc.cpp DEPENDS sf_publish_flash)
