# The two commands of the quick start: `make run` and `make test`.
BUILD   ?= build
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local
DESTDIR ?=

# Each target first checks the packages it needs, and installs them as root when it can;
# SKIP_DEPS=1 leaves the check out.
DEPS       = SKIP_DEPS="$(SKIP_DEPS)" sh tools/ensure_packages.sh
CONFIGURE  = cmake -S . -B $(BUILD) >/dev/null
BUILD_TREE = $(CONFIGURE) && cmake --build $(BUILD) -j $(JOBS)
# `make build` and `make run` build the program, the demo tool, and the manual, copyright
# file and Debian changelog that `make install` installs beside the program; the tests are
# built by `make test`.
PROGRAM_TARGETS = rodededa make_demo manual debian_documents

.PHONY: all build run test install package picture bench fuzz windows windows-zip test-windows clean

all: build

build:
	@$(DEPS) build
	@$(BUILD_TREE) --target $(PROGRAM_TARGETS)

run: build
	@$(BUILD)/make_demo demo
	@cd demo && $(abspath $(BUILD))/rodededa

# Every test on the normal build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer in a second build directory, which builds while the first
# tests run. Both trees treat warnings as errors from here on.
test:
	@$(DEPS) test
	@cmake -S . -B $(BUILD) -DRODEDEDA_WERROR=ON >/dev/null && cmake --build $(BUILD) -j $(JOBS)
	@sh tools/run_tests.sh $(BUILD) $(JOBS)

# The program, its manual and its documents under $(DESTDIR)$(PREFIX).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of what `make install` installs, in $(BUILD), checked by lintian.
package:
	@$(DEPS) package
	@$(BUILD_TREE)
	@rm -f $(BUILD)/*.deb
	@cd $(BUILD) && cpack -G DEB
	@sh tools/lint_package.sh $(BUILD)/*.deb

# The record screen that the README shows, drawn from the editor's own screen model.
picture:
	@$(DEPS) build
	@$(BUILD_TREE) --target screen_picture
	@mkdir -p docs
	@$(BUILD)/screen_picture docs/record_screen.svg
	@echo "wrote docs/record_screen.svg"

# Every benchmark, then one table: figure, value, target, pass or FAIL. Not part of `test`.
bench:
	@$(DEPS) bench
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS) --target rodededa make_demo screen_bench search_bench terminal_bench \
	  write_back_bench export_bench
	@sh bench/run_all.sh $(BUILD)

# The fuzz targets (colour texts, player records), built with clang's libFuzzer when clang++ is
# present; each runs for FUZZ_TIME seconds on a corpus of its own.
FUZZ_TIME  ?= 30
FUZZ_DIR   := $(BUILD)/fuzz
FUZZ_FLAGS := -std=c++20 -O1 -g -Wall -Wextra -Werror -fno-omit-frame-pointer \
              -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc -Itests -I.
FUZZ_LIB   := $(filter-out src/platform/posix/terminal_curses.cpp \
                src/platform/posix/curses_session.cpp src/editor/main.cpp, \
                $(wildcard src/platform/*.cpp src/platform/posix/*.cpp src/console/*.cpp \
                           src/toolkit/*.cpp src/database/*.cpp src/batch/*.cpp \
                           src/editor/*.cpp))

fuzz:
	@if command -v clang++ >/dev/null 2>&1; then \
	  mkdir -p $(FUZZ_DIR)/color_text_corpus $(FUZZ_DIR)/record_corpus && \
	  clang++ $(FUZZ_FLAGS) $(FUZZ_LIB) tests/support/color_text_check.cpp \
	    tests/fuzz/color_text_fuzz.cpp -o $(FUZZ_DIR)/color_text_fuzz && \
	  clang++ $(FUZZ_FLAGS) $(FUZZ_LIB) tests/support/record_check.cpp \
	    tests/fuzz/record_fuzz.cpp -o $(FUZZ_DIR)/record_fuzz && \
	  $(FUZZ_DIR)/color_text_fuzz -max_total_time=$(FUZZ_TIME) -max_len=300 \
	    -dict=tests/fuzz/color_text.dict $(FUZZ_DIR)/color_text_corpus && \
	  $(FUZZ_DIR)/record_fuzz -max_total_time=$(FUZZ_TIME) -max_len=97 \
	    -dict=tests/fuzz/color_text.dict $(FUZZ_DIR)/record_corpus; \
	else \
	  echo "make fuzz: clang++ is missing; install clang to build the libFuzzer targets"; \
	fi

# The Windows console program, cross-compiled with mingw-w64 into build-windows/rodededa.exe.
WIN_BUILD = build-windows
WIN_TREE  = cmake -S . -B $(WIN_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
              -DCMAKE_BUILD_TYPE=Release >/dev/null

windows:
	@$(DEPS) windows
	@$(WIN_TREE) -DBUILD_TESTING=OFF
	@cmake --build $(WIN_BUILD) -j $(JOBS) --target rodededa

# build-windows/rodededa-VERSION-win64.zip: the program, README, CHANGELOG, LICENSE and the
# manual as text.
windows-zip: windows
	@sh tools/windows_zip.sh $(WIN_BUILD)

# The unit tests built for Windows and run under wine, then the .exe under wine in tmux.
test-windows:
	@$(DEPS) test-windows
	@$(WIN_TREE) -DBUILD_TESTING=ON
	@cmake --build $(WIN_BUILD) -j $(JOBS)
	@bash tools/run_windows_tests.sh $(WIN_BUILD) $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-asan build-* demo
