# Thin wrapper over CMake presets.
JOBS ?= $(shell nproc)

.PHONY: deps build run demo test bench web web-serve clean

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

# The browser version in build-web/ (scripts/build-web); web-serve shows it on
# http://127.0.0.1:8080/.
web:
	scripts/build-web

web-serve: web
	node tests/web/serve.mjs build-web 8080

clean:
	rm -rf build build-debug build-web
