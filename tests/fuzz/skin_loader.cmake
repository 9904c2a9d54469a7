sf_add_fuzzer(fuzz_skin_loader SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_skin_loader.cpp DEPENDS sf_skin)
