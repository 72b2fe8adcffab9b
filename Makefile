# The README's commands: set-up, build, run and test, for Linux and the Windows cross build.
JOBS := $(shell nproc)
BUILD := build
WINDOWS_BUILD := build-windows
# The sanitizer build, under clang so that it also holds the fuzzers.
SANITIZE_BUILD := build-asan
SANITIZE_ENV := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/leaks.supp \
  UBSAN_OPTIONS=print_stacktrace=1
FUZZ_SECONDS ?= 600
SOAK_SECONDS ?= 600
BENCH_BUILD := build-bench

.PHONY: setup build run test windows sanitize fuzz soak bench format

setup:
	@bash scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/shell/sdl/quenvel2

windows: setup
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)

$(SANITIZE_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUENVEL2_SANITIZE=ON

sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)

test: build windows sanitize
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) -L 'unit|render' --output-on-failure -j$(JOBS)

# Each fuzzer for FUZZ_SECONDS, side by side.
fuzz: sanitize
	FUZZ_SECONDS=$(FUZZ_SECONDS) $(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) -R '^fuzz\.' \
	  --output-on-failure -j$(JOBS)

# The soak tests for SOAK_SECONDS each.
soak: build windows
	SOAK_SECONDS=$(SOAK_SECONDS) ctest --test-dir $(BUILD) -R '^soak\.' --output-on-failure

# A release build, every benchmark run, and one table of the game against its references.
bench: setup
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	bash bench/run_benchmarks.sh $(BENCH_BUILD)

# The C++ sources by clang-format, the shell scripts (found by name and first line) by shfmt.
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
	shfmt -w -i 2 -ci $$(git ls-files | xargs shfmt -f)
