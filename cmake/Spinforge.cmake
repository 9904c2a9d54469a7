# Helpers shared by every subsystem's CMakeLists.txt.

set(SPINFORGE_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# The subsystem libraries are shared, so the test programs, tools and the
# program link them instead of each carrying its own copy; the fuzz build
# keeps them static for its instrumented single-file programs.
if(SPINFORGE_FUZZ)
  set(SPINFORGE_LIBRARY_TYPE STATIC)
else()
  set(SPINFORGE_LIBRARY_TYPE SHARED)
  # Every library linked stays a dependency, even one whose symbols the
  # program never calls: it may hold resources the program reads (the
  # player script, the page templates, the skins).
  add_link_options(LINKER:--no-as-needed)
  # gold links a test program in a third of the time of the default linker.
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=gold SPINFORGE_HAVE_GOLD)
  if(SPINFORGE_HAVE_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

# The Qt headers most files include, compiled once: every library and test
# program reads them precompiled (not in the fuzz build). The owner has only
# the definitions all libraries share (Qt Core and Gui), so that its header
# suits all. Qt Test's headers choose their helpers by the modules linked, so
# the test programs, which all link the same modules, have an owner of their
# own that adds them.
set(SPINFORGE_PCH_HEADERS
  <QBuffer> <QByteArray> <QCoreApplication> <QDebug> <QDir> <QElapsedTimer> <QFile> <QFileInfo>
  <QHash> <QList> <QMap> <QMimeData> <QMutex> <QObject> <QPointer> <QQueue> <QRect> <QSaveFile>
  <QSettings> <QSharedPointer> <QSize> <QStandardPaths> <QString> <QStringList> <QTemporaryDir>
  <QTimer> <QUrl> <QVariant> <QVector>
  <QAction> <QColor> <QImage> <QKeyEvent> <QMouseEvent> <QPainter> <QUndoStack>
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QDoubleSpinBox>
  <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QMenu> <QMessageBox>
  <QPushButton> <QScrollArea> <QSlider> <QSpinBox> <QTabWidget> <QToolButton> <QVBoxLayout>
  <QWidget>)
# The modules every test program links (Qt Test's headers test for Widgets and
# Network).
set(SPINFORGE_TEST_MODULES Qt6::Test Qt6::Widgets Qt6::Network Qt6::Gui)

# sf_add_pch_owner(<name> HEADERS ... LINK ...): an object library that only
# precompiles HEADERS with the definitions of the modules in LINK.
function(sf_add_pch_owner name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(${name} PRIVATE ${SPINFORGE_WARNINGS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

if(NOT SPINFORGE_FUZZ)
  sf_add_pch_owner(sf_pch HEADERS ${SPINFORGE_PCH_HEADERS} LINK Qt6::Core Qt6::Gui)
  sf_add_pch_owner(sf_test_pch HEADERS ${SPINFORGE_PCH_HEADERS} <QTest> <QSignalSpy>
    LINK ${SPINFORGE_TEST_MODULES})
endif()

# sf_use_pch(<target> [<owner>]): compiles the target with the precompiled
# headers of <owner> (sf_pch by default).
function(sf_use_pch target)
  set(owner sf_pch)
  if(ARGC GREATER 1)
    set(owner ${ARGV1})
  endif()
  if(TARGET ${owner})
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# sf_add_library(<name> [FOLDERS <folder> ...] [SOURCES ...] [DEPENDS ...]
#                [SEPARATE <file> ...])
# A library of every .h and .cpp file in the current folder (and in the
# FOLDERS named, relative to it) plus SOURCES; headers are included as
# "<folder>/<file>.h" from src/. The SEPARATE files are compiled on their
# own, never in a batch with the others (their file-local helpers, such as a
# tr() of another context, share names with another file's).
function(sf_add_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;DEPENDS;SEPARATE" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder ${ARG_FOLDERS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  add_library(${name} ${SPINFORGE_LIBRARY_TYPE} ${sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${SPINFORGE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  sf_use_pch(${name})
  if(SPINFORGE_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    set_source_files_properties(${ARG_SEPARATE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  if(SPINFORGE_LIBRARY_TYPE STREQUAL SHARED)
    install(TARGETS ${name} LIBRARY DESTINATION ${SPINFORGE_INSTALL_LIBDIR})
  endif()
endfunction()

# The sanitizers' settings for the tests (and the programs they run, which
# inherit them). Leaks are not looked for: Qt, fontconfig and the graphics
# drivers keep what they allocate until the process ends. A small quarantine
# keeps the process within the scripts' memory budget, which is measured on
# the whole process.
set(SPINFORGE_ASAN_OPTIONS detect_leaks=0:strict_string_checks=1:check_initialization_order=1:quarantine_size_mb=8)

# sf_add_test(<name> SOURCES ... [DEPENDS ...])
# A Qt Test executable registered with CTest; runs on the offscreen platform.
function(sf_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SPINFORGE_WARNINGS})
  target_link_libraries(${name} PRIVATE sf_testsupport ${SPINFORGE_TEST_MODULES} ${ARG_DEPENDS})
  sf_use_pch(${name} sf_test_pch)
  # Each test source includes its own moc output ("tst_<class>.moc"): moc
  # runs on it directly, in a twentieth of a second (a test class needs no
  # include paths), instead of through the automatic moc's per-target scan
  # and its extra (empty) compile.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  foreach(source ${ARG_SOURCES})
    get_filename_component(base ${source} NAME_WE)
    add_custom_command(OUTPUT ${moc_dir}/${base}.moc
      COMMAND Qt6::moc ${source} -o ${moc_dir}/${base}.moc
      DEPENDS ${source} Qt6::moc
      COMMENT "moc ${base}.cpp" VERBATIM)
    target_sources(${name} PRIVATE ${moc_dir}/${base}.moc)
  endforeach()
  target_include_directories(${name} PRIVATE ${moc_dir})
  add_test(NAME ${name} COMMAND ${name})
  # Each test gets a home of its own, so settings, caches and data folders of
  # tests running in parallel never meet (nor the user's own).
  set(home ${CMAKE_BINARY_DIR}/test-homes/${name})
  file(MAKE_DIRECTORY ${home})
  # The test's own time limit is CTest's, a guard against hangs only; a test
  # function that is merely slow on a busy machine is not cut short.
  set(environment "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;QTEST_FUNCTION_TIMEOUT=1200000;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;XDG_DATA_HOME=${home}/.local/share;XDG_RUNTIME_DIR=${home}/runtime")
  if(SPINFORGE_TSAN)
    # Qt itself is not instrumented; the file names only Qt's own frames.
    list(APPEND environment "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  endif()
  if(SPINFORGE_ASAN)
    list(APPEND environment "ASAN_OPTIONS=${SPINFORGE_ASAN_OPTIONS}" "UBSAN_OPTIONS=print_stacktrace=1")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 1200)
endfunction()

# sf_add_tests([DEPENDS ...]): one test per tst_<class>.cpp in the current folder.
function(sf_add_tests)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(source ${tests})
    get_filename_component(name ${source} NAME_WE)
    sf_add_test(${name} SOURCES ${source} DEPENDS ${ARG_DEPENDS})
  endforeach()
endfunction()

# sf_add_subdirectories(<folder> ...): adds each folder that has a CMakeLists.txt.
function(sf_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
