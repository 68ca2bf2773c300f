# The two commands of the quick start: `make run` and `make test`.
BUILD      ?= build
JOBS       ?= $(shell nproc)
PACKAGES   := libncurses-dev libgtest-dev tmux
BENCH_PKGS := libbenchmark-dev

.PHONY: all build run test bench deps clean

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

bench:
	@PACKAGES="$(PACKAGES) $(BENCH_PKGS)" sh tools/ensure_packages.sh
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) build-* demo
