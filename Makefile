# The two commands of the quick start: `make run` and `make test`.
BUILD      ?= build
JOBS       ?= $(shell nproc)
PACKAGES   := libncurses-dev libgtest-dev tmux
BENCH_PKGS := libbenchmark-dev

.PHONY: all build run test picture bench fuzz deps clean

all: build

deps:
	@PACKAGES="$(PACKAGES)" sh tools/ensure_packages.sh

build: deps
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/make_demo demo
	@cd demo && ../$(BUILD)/rodededa

# Every test on the normal build, then the headless ones again under
# AddressSanitizer and UndefinedBehaviorSanitizer in a second build directory.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cmake -S . -B $(BUILD)-asan -DRODEDEDA_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS) --target rodededa_tests
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS) -E '^terminal\.'

# The record screen that the README shows, drawn from the editor's own screen model.
picture: build
	@mkdir -p docs
	@$(BUILD)/screen_picture docs/record_screen.svg
	@echo "wrote docs/record_screen.svg"

bench:
	@PACKAGES="$(PACKAGES) $(BENCH_PKGS)" sh tools/ensure_packages.sh
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The colour-text fuzz target, built with clang's libFuzzer when clang++ is present.
FUZZ_TIME ?= 30
FUZZ_DIR  := $(BUILD)/fuzz
FUZZ_SRCS  = $(wildcard src/console/*.cpp) \
             $(filter-out src/platform/terminal_curses.cpp,$(wildcard src/platform/*.cpp)) \
             tests/support/color_text_check.cpp tests/fuzz/color_text_fuzz.cpp

fuzz:
	@if command -v clang++ >/dev/null 2>&1; then \
	  mkdir -p $(FUZZ_DIR)/corpus && \
	  clang++ -std=c++20 -O1 -g -Wall -Wextra -Werror -fno-omit-frame-pointer \
	    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
	    -Isrc -Itests $(FUZZ_SRCS) -o $(FUZZ_DIR)/color_text_fuzz && \
	  $(FUZZ_DIR)/color_text_fuzz -max_total_time=$(FUZZ_TIME) -max_len=300 \
	    -dict=tests/fuzz/color_text.dict $(FUZZ_DIR)/corpus; \
	else \
	  echo "make fuzz: clang++ is missing; install clang to build the libFuzzer target"; \
	fi

clean:
	rm -rf $(BUILD) build-* demo
