# The README's commands: set-up, build, run and test, for Linux, the Windows cross build and the
# browser build.
JOBS := $(shell nproc)
BUILD := build
WINDOWS_BUILD := build-windows
# The browser game: emscripten's compiler needs Debian's node modules on its path.
WEB_BUILD := build-web
WEB_ENV := NODE_PATH=/usr/share/nodejs
# The sanitizer build, under clang so that it also holds the fuzzers.
SANITIZE_BUILD := build-asan
SANITIZE_ENV := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/leaks.supp \
  UBSAN_OPTIONS=print_stacktrace=1
FUZZ_SECONDS ?= 600
SOAK_SECONDS ?= 600
BENCH_BUILD := build-bench
# A release build of the game alone for the Debian package; the packages land in DIST.
DIST_BUILD := build-dist
DIST := dist
# The game's one version, from its project line.
VERSION := $(shell grep -m1 -o 'Quenvel2 VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)

.PHONY: setup setup-run game build run install dist test windows web sanitize fuzz soak bench \
  pictures format

setup:
	@bash scripts/setup test

setup-run:
	@bash scripts/setup run

# The game alone, for playing: a build first made here leaves the tests out.
game: setup-run
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUENVEL2_TESTS=OFF
	cmake --build $(BUILD) -j$(JOBS) --target quenvel2

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVEL2_TESTS=ON
	cmake --build $(BUILD) -j$(JOBS)

# Escape on the title ends the game with status 1, its normal way out; make counts it as success.
run: game
	@status=0; $(BUILD)/shell/sdl/quenvel2 || status=$$?; [ $$status -eq 1 ] || exit $$status

# The game with its desktop entry, icons and metainfo under PREFIX.
PREFIX ?= /usr/local
install: game
	cmake --install $(BUILD) --prefix $(PREFIX)

windows: setup
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)

# The page, its script and its WebAssembly at the top of WEB_BUILD, for any static web server.
web: setup
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUENVEL2_TESTS=OFF
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j$(JOBS)

$(SANITIZE_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUENVEL2_SANITIZE=ON

sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)

# The release packages: the Debian package (the game in /usr/games, as Debian keeps games), the
# Windows zip and the browser game's zip of its three files.
dist: setup windows web
	cmake -S . -B $(DIST_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUENVEL2_TESTS=OFF \
	  -DCMAKE_INSTALL_BINDIR=games
	cmake --build $(DIST_BUILD) -j$(JOBS)
	cd $(DIST_BUILD) && cpack -B $(CURDIR)/$(DIST)
	cd $(WINDOWS_BUILD) && cpack -B $(CURDIR)/$(DIST)
	rm -rf $(DIST)/_CPack_Packages
	rm -f $(DIST)/quenvel2-$(VERSION)-web.zip
	cd $(WEB_BUILD) && cmake -E tar cf $(CURDIR)/$(DIST)/quenvel2-$(VERSION)-web.zip --format=zip \
	  index.html quenvel2.js quenvel2.wasm

test: build windows web sanitize dist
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
bench: setup web
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	bash bench/run_benchmarks.sh $(BENCH_BUILD)

# The README's pictures, drawn by the simulator from docs/screenshots.script; the clear tiles'
# picture is its play frame again with the settings of docs/clear-tiles.ini.
pictures: build
	rm -rf $(BUILD)/pictures $(BUILD)/pictures-clear
	./$(BUILD)/tools/quenvel2-sim --png $(BUILD)/pictures --png-frames 1,4,10 \
	  docs/screenshots.script >/dev/null
	./$(BUILD)/tools/quenvel2-sim --settings docs/clear-tiles.ini --png $(BUILD)/pictures-clear \
	  --png-frames 4 docs/screenshots.script >/dev/null
	cp $(BUILD)/pictures/frame-0001.png docs/title.png
	cp $(BUILD)/pictures/frame-0004.png docs/play-blink.png
	cp $(BUILD)/pictures/frame-0010.png docs/game-over.png
	cp $(BUILD)/pictures-clear/frame-0004.png docs/clear-tiles.png

# The C++ sources by clang-format, the shell scripts (found by name and first line) by shfmt.
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
	shfmt -w -i 2 -ci $$(git ls-files | xargs shfmt -f)
