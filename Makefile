# Thin wrapper over CMake presets.
JOBS ?= $(shell nproc)

.PHONY: deps build run demo test bench clean

deps:
	scripts/install-deps

build:
	cmake --preset release
	cmake --build build -j $(JOBS)

run: build
	./build/mechshift

demo: build
	./build/mechshift --headless --seconds 5

test: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

bench: build
	for b in build/bench/bench_*; do $$b; done

clean:
	rm -rf build build-debug
