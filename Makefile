# The two Quick start commands: `make run` and `make test`.
.PHONY: setup build run test asan fuzz fuzz-files bench package format format-check translations clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default

run: build
	./build/default/tavorin

test: build
	ctest --preset default

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The fuzz test's long run under the sanitizers: SEQUENCES sequences from seed FIRST, in
# batches of 100 that are processes of their own, JOBS at a time, so that no watchdog ends
# a run however long it is asked to be.
SEQUENCES ?= 5000
FIRST ?= 1000
JOBS ?= 1
fuzz: setup
	cmake --preset asan
	cmake --build --preset asan
	QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1 \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  bash tests/fuzz/run-batches.sh ./build/asan/tests/fuzz/EventSequenceTest $(FIRST) $(SEQUENCES) 100 $(JOBS)

# The readers' libFuzzer fuzzers (clang, build/fuzz), each for SECONDS seconds, FUZZ_JOBS at
# a time; KEEP_GOING=1 runs each on past what it finds. What they find is kept in
# build/fuzz/fuzz-found/.
SECONDS ?= 60
FUZZ_JOBS ?= 1
KEEP_GOING ?= 0
fuzz-files: setup
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash tests/fuzz/files/run-fuzzers.sh ./build/fuzz $(SECONDS) $(FUZZ_JOBS) $(KEEP_GOING)

# The Debian package, build/default/tavorin_<version>_<arch>.deb.
package: build
	cmake --build --preset default --target package

bench: setup
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/ephemeris_bench
	./build/bench/bench/skyview_bench
	./build/bench/bench/recalc_bench
	./build/bench/bench/timecontrol_bench
	./build/bench/bench/cli_bench
	./build/bench/bench/phenomena_bench
	./build/bench/bench/capture_bench
	./build/bench/bench/chart_bench
	./build/bench/bench/measure_bench
	./build/bench/bench/lightcurve_bench
	xvfb-run -a ./build/bench/bench/startup_bench

# The one code style of .clang-format: applied to the tree, or checked without changing it.
format: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
format-check: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The command line's Japanese brought up to date with the sources: new texts come into
# translations/tavorin_ja.ts unfinished, to be worded there.
translations: setup
	cmake --preset default
	cmake --build --preset default --target update_translations

clean:
	rm -rf build
