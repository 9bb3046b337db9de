# Two commands do all the set-up on a fresh Debian machine: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_FLAGS ?=

.PHONY: deps play test test-asan golden bench build build-asan build-release build-fuzz fuzz soak format clean

deps:
	@scripts/install-deps

build/default/CMakeCache.txt: | deps
	cmake --preset default $(BUILD_FLAGS)

build: deps build/default/CMakeCache.txt
	cmake --build --preset default -j $(JOBS)

play: build
	@scripts/play

test: build
	ctest --preset default -j $(JOBS)

# Records the golden runs again; commit the rewritten files with the change that needed them.
golden: build
	TENFOLD_UPDATE_GOLDEN=1 ctest --preset default -R "GoldenRun|GoldenReplay"

build-asan: deps
	@test -f build/asan/CMakeCache.txt || cmake --preset asan $(BUILD_FLAGS)
	cmake --build --preset asan -j $(JOBS)

test-asan: build-asan
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --preset asan -j $(JOBS)

build-release: deps
	@test -f build/release/CMakeCache.txt || cmake --preset release
	cmake --build --preset release -j $(JOBS)

bench: build-release
	@scripts/bench

# The fuzz targets under libFuzzer, FUZZ_SECONDS each (default 60); clang, its own build folder.
build-fuzz: deps
	@test -f build/fuzz/CMakeCache.txt || cmake --preset fuzz $(BUILD_FLAGS)
	cmake --build --preset fuzz -j $(JOBS)

fuzz: build-fuzz
	@scripts/fuzz

# Many levels of every minigame under ASan and UBSan, then the memory and the books checked.
# SOAK_LEVELS (default 1000), SOAK_JOBS players side by side (default 4); out of `make test`, it takes long.
soak: build-asan
	@scripts/soak

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
