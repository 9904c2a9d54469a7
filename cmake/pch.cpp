// Owner of the shared precompiled Qt headers (cmake/Spinforge.cmake).
