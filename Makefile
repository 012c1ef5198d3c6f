# Thin wrapper over CMake presets.
JOBS ?= $(shell nproc)
# make test: seconds for each fuzz harness, and the soak's levels and rounds.
TEST_FUZZ_SECONDS ?= 25
# make fuzz: seconds for each harness, and how many run at a time.
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 4
SOAK_LEVELS ?= 40
SOAK_ROUNDS ?= 1
# make campaign: the robots the bot plays the 40 missions with, and how many processes at a time.
CAMPAIGN_ROBOTS ?= 0,1,2,3
CAMPAIGN_JOBS ?= $(JOBS)
# Sanitizer builds stop at the first fault, leaks included, with a stack.
# intercept_tls_get_addr=0: the sanitizers' record of dynamic thread-local
# blocks goes wrong once the GL driver is loaded (a block at 0x20ce, 100 GB
# long), and the leak check's tracer crashes scanning it at exit ("Tracer
# caught signal 11"). Without the record, the leak check still scans static
# thread-local storage and every stack.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ALSOFT_DRIVERS=null

.PHONY: deps build debug run demo test test-release test-sanitize soak campaign campaign-ci fuzz-build fuzz bench web web-serve clean

deps:
	scripts/install-deps

build:
	cmake --preset release
	cmake --build build -j $(JOBS)

# The sanitizer build (ASan + UBSan) in build-debug/.
debug:
	cmake --preset debug
	cmake --build build-debug -j $(JOBS)

run: build
	./build/mechshift

demo: build
	./build/mechshift --headless --seconds 5

# Everything: the release suites with the browser tests, the suites again
# under the sanitizers, the bot's campaign with one robot, a soak of missions
# under the sanitizers, and each fuzz harness for TEST_FUZZ_SECONDS.
test: test-release test-sanitize campaign-ci soak
	$(MAKE) fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS) FUZZ_PARALLEL=5

test-release: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The browser tests are left to the release run.
test-sanitize: debug
	$(SANITIZE_ENV) ctest --test-dir build-debug --output-on-failure -j $(JOBS) -E '^web\.'

# Levels 1..SOAK_LEVELS of Main_Scene, SOAK_ROUNDS times, headless under the sanitizers.
soak: debug
	python3 tests/soak/make_soak.py $(SOAK_LEVELS) $(SOAK_ROUNDS) > build-debug/soak.scn
	@echo "soak: $$(grep -c '^scene ' build-debug/soak.scn) missions under the sanitizers"
	$(SANITIZE_ENV) ./build-debug/mechshift --headless --fresh --data-dir build-debug/soak-data \
		--script build-debug/soak.scn > build-debug/soak.out 2> build-debug/soak.log \
		|| { tail -n 60 build-debug/soak.log; exit 1; }
	@echo "soak: every mission played to its end"

# The autoplay bot plays all 40 missions with every robot, headless, in
# parallel processes; one table at the end (scripts/campaign --help).
campaign: build
	scripts/campaign --robots $(CAMPAIGN_ROBOTS) --jobs $(CAMPAIGN_JOBS)

# The campaign of one robot, as every change is checked, and 1,000 missions
# in one process whose memory must hold and which must all be won.
campaign-ci: build
	scripts/campaign --robots 0 --jobs $(CAMPAIGN_JOBS)
	./build/bench/campaign_memory --missions 1000 > build/campaign/memory.jsonl \
		|| { cat build/campaign/memory.jsonl; exit 1; }
	@tail -n 1 build/campaign/memory.jsonl

# The libFuzzer harnesses (clang) in build-fuzz/; fuzz/run says how they run.
fuzz-build:
	cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_PARALLEL=$(FUZZ_PARALLEL) fuzz/run

bench: build
	for b in build/bench/bench_*; do $$b; done

# The browser version in build-web/ (scripts/build-web); web-serve shows it on
# http://127.0.0.1:8080/.
web:
	scripts/build-web

web-serve: web
	node tests/web/serve.mjs build-web 8080

clean:
	rm -rf build build-debug build-web build-fuzz
