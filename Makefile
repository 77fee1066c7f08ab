# make demo  runs the sample host
# make test  installs what is missing, builds, and runs every test (then the sanitizer run)
# make bench builds and runs the benchmarks
JOBS ?= $(shell nproc)

.PHONY: setup build test test-dev test-sanitize bench demo clean

setup:
	tools/setup

build: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test: setup
	$(MAKE) test-dev
	$(MAKE) test-sanitize

test-dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	tools/run-benchmarks build/release

demo: setup
	@echo "The sample host is not built yet." >&2; exit 1

clean:
	rm -rf build
