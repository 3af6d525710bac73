# The two Quick start commands: `make run` and `make test`.
.PHONY: setup build run test asan bench package clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default

run: build
	./build/default/app/tavorin

test: build
	ctest --preset default

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The Debian package, build/default/tavorin_<version>_<arch>.deb.
package: build
	cmake --build --preset default --target package

bench: setup
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/ephemeris_bench
	./build/bench/bench/skyview_bench
	./build/bench/bench/timecontrol_bench

clean:
	rm -rf build
