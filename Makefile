# The README's commands: set-up, build, run and test, for Linux and the Windows cross build.
JOBS := $(shell nproc)
BUILD := build
WINDOWS_BUILD := build-windows

.PHONY: setup build run test windows bench format

setup:
	@bash scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/shell/sdl/quenvel2

windows: setup
	@if [ -f cmake/mingw-w64.cmake ]; then \
	  cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake && \
	  cmake --build $(WINDOWS_BUILD) -j$(JOBS); fi

test: build windows
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
