sf_add_fuzzer(fuzz_skin_zipfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_skin_zipfile.cpp DEPENDS sf_skin)
