# Spinforge: `make demo` builds the program and runs its main job on a bundled
# sample, `make test` builds everything and runs the tests. Both install what
# they need first.

BUILD_DIR ?= build
JOBS      ?= $(shell nproc)
# Debug information makes a cold build a third slower; DEBUG_INFO=ON for a
# build to debug in.
DEBUG_INFO ?= OFF
CMAKE_ARGS ?=
CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINFORGE_DEBUG_INFO=$(DEBUG_INFO) $(CMAKE_ARGS)

# What the demo runs: the program, the sample's pictures (rendered by the
# sample renderer) and the preview server.
DEMO_TARGETS = spinforge sample_pictures spinforge-previewserve

.PHONY: all deps deps-build configure configure-build build test demo fuzz sanitize clean translations

all: build

deps:
	@scripts/install-deps test

deps-build:
	@echo "demo: checking the packages the build needs (scripts/install-deps build)"
	@scripts/install-deps build

# Configuring again is cheap and finds tools installed since the last run
# (node for the browser tests after a `make demo`).
configure: deps
	$(CONFIGURE)

configure-build: deps-build
	@echo "demo: configuring $(BUILD_DIR)/"
	@$(CONFIGURE) >/dev/null

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# CTest, then the slowest ten tests of the run, passed or not.
test: build
	scripts/run-tests $(BUILD_DIR) $(JOBS)

demo: configure-build
	@echo "demo: building $(DEMO_TARGETS) with $(JOBS) jobs"
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(DEMO_TARGETS)
	@scripts/demo $(BUILD_DIR)

# Adds new texts of the sources to the catalogues and drops vanished ones.
translations: configure
	cmake --build $(BUILD_DIR) --target translations

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINFORGE_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and run there; slow (several times the plain build), so at
# most 4 jobs and not part of CI.
SANITIZE_JOBS ?= 4
sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINFORGE_ASAN=ON $(CMAKE_ARGS)
	cmake --build build-asan -j $(SANITIZE_JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest -j $(SANITIZE_JOBS) --output-on-failure

clean:
	rm -rf $(BUILD_DIR) build-fuzz build-asan
