# The entry points: `make run` and `make test` install what is missing, build and go.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# ctest, with the tests that fail run once more on their own (tools/ctest-twice.sh).
CTEST = $(CURDIR)/tools/ctest-twice.sh

.PHONY: screenshot all deps deps-program build build-program run test test-linux test-clean-root test-sanitize fuzz bench bench-startup bench-startup-bus install package \
	pictures clean check-format format windows package-windows test-windows bench-windows

all: build

# What building and running the program needs; deps adds what the tests, benchmarks,
# packaging and the Windows build need (tools/packages-*.txt).
deps-program:
	@tools/install-deps.sh program

deps:
	@tools/install-deps.sh program test

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DKELMARUS_PROGRAM_ONLY=OFF
	cmake --build $(BUILD) -j $(JOBS)

# Only the program. A new build folder is configured for the program alone, so only
# tools/packages-program.txt is needed; one that make test configured keeps its tests.
build-program: deps-program
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release \
		$(if $(wildcard $(BUILD)/CMakeCache.txt),,-DKELMARUS_PROGRAM_ONLY=ON)
	cmake --build $(BUILD) -j $(JOBS) --target kelmarus

run: build-program
	./$(BUILD)/kelmarus

# Every C++ source as .clang-format lays it out; make format rewrites those that differ.
check-format: deps
	tools/check-format.sh

format: deps
	tools/check-format.sh --fix

# The Linux suite (the format check, the normal suite, then the same suite under the
# sanitizers and the bounded fuzz runs), then the Windows build's suite under Wine.
test: test-linux
	$(MAKE) test-windows

test-linux: build
	$(MAKE) check-format
	cd $(BUILD) && $(CTEST) -j $(JOBS) -LE wine
	$(MAKE) test-sanitize
	$(MAKE) fuzz

# The 32-bit Windows executable $(WINDOWS_BUILD)/kelmarus.exe, cross-built with mingw-w64;
# the first configuration fetches and builds libjpeg-turbo into $(WINDOWS_BUILD).
WINDOWS_BUILD ?= build-windows
windows: deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
		-DCMAKE_BUILD_TYPE=Release
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# $(WINDOWS_BUILD)/kelmarus-<version>-win32.zip: kelmarus.exe, README.txt, LICENSE.txt and
# THIRD-PARTY.txt.
package-windows: windows
	cmake --build $(WINDOWS_BUILD) --target package_windows

# The Windows build's tests under Wine, in a Wine prefix made afresh for the run inside
# $(WINDOWS_BUILD) (never in the home folder); then kelmarus.exe driven on Xvfb by the
# Linux build's window tests (label wine), each in a prefix linked from that one.
test-windows: build windows
	$(WINDOWS_BUILD)/wine-run --new-prefix
	cd $(WINDOWS_BUILD) && $(CTEST) -j $(JOBS)
	cmake -S . -B $(BUILD) -DKELMARUS_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS_BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target wine_window_tests wine_e2e_tests wine_fields_tests
	cd $(BUILD) && $(CTEST) -j $(JOBS) -L wine

# The two commands on a clean clone in fresh Debian roots, as CI runs them (.ci/run); needs
# root. RELEASE=bookworm STEPS="run test-linux" for one of them.
RELEASE ?= trixie
STEPS ?= run test
test-clean-root:
	tools/clean-root-test.sh $(RELEASE) $(STEPS)

# The whole suite built with ASan and UBSan; any report fails its test. The memcheck
# tests are left out: valgrind cannot run a sanitized program.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1:fast_unwind_on_malloc=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMARUS_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) $(CTEST) -j $(JOBS) -LE valgrind -E memcheck

# libFuzzer targets (clang), each run FUZZ_SECONDS from a copy of its seed corpus.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMARUS_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	tests/fuzz/run_bounded.sh $(FUZZ_BUILD)/tests/fuzz $(FUZZ_SECONDS)

# The main window with its frame, on a virtual X server with openbox, for the README.
screenshot: build
	./$(BUILD)/tests/e2e_x11/window/window_screenshot ./$(BUILD)/kelmarus docs/window.png

bench: build
	./$(BUILD)/bench/engine_bench

# Start-up and answer time on Xvfb with openbox, beside the floor and the peer programs
# (docs/PERFORMANCE.md). STARTUP_DPI=192 measures the start-up on a desktop at 200 %.
STARTUP_RUNS ?= 20
STARTUP_DPI ?=
ANSWER_RUNS ?= 5
ANSWER_BYTES ?= 1048576
STARTUP_AT_DPI = $(if $(STARTUP_DPI),--dpi $(STARTUP_DPI))
bench-startup: build
	./$(BUILD)/bench/startup/startup_bench $(STARTUP_RUNS) $(STARTUP_AT_DPI)
	./$(BUILD)/bench/startup/answer_bench $(ANSWER_RUNS) $(ANSWER_BYTES)

# The same start-up with an accessibility bus running, as while a screen reader is on.
bench-startup-bus: build
	dbus-run-session -- bench/startup/with_accessibility_bus.sh \
		./$(BUILD)/bench/startup/startup_bench $(STARTUP_RUNS)

# Start-up of kelmarus.exe under Wine beside the Win32 floor and peer (docs/PERFORMANCE.md);
# with STARTUP_DPI in a prefix of its own at that LogPixels, the peer then left out.
bench-windows: build windows
	./$(BUILD)/bench/startup/startup_bench $(STARTUP_RUNS) --wine $(WINDOWS_BUILD)/wine-run \
		$(WINDOWS_BUILD)/kelmarus.exe $(WINDOWS_BUILD)/startup_floor_win32.exe \
		$(WINDOWS_BUILD)/startup_peer_win32.exe $(STARTUP_AT_DPI)

# make install PREFIX=/opt/kelmarus; DESTDIR=... stages the tree for another packager.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package in $(BUILD)/: sudo apt install ./$(BUILD)/kelmarus_*.deb
package: build
	cmake --build $(BUILD) --target package

# Regenerates the background picture, the glyphs and the icon into resources/.
pictures: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) --target make_pictures -j $(JOBS)
	./$(BUILD)/tools/make_pictures resources

clean:
	rm -rf $(BUILD)
