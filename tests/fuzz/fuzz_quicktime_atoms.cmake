sf_add_fuzzer(fuzz_quicktime_atoms SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_quicktime_atoms.cpp DEPENDS sf_quicktime)
