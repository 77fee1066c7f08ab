# make demo  builds and runs the sample host (without a display: screenshots of every page)
# make test  installs what is missing, builds, and runs every test (then the sanitizer run)
# make lint  checks the C++ format and runs clang-tidy over every C++ file (dev build)
# make bench builds and runs the benchmarks
JOBS ?= $(shell nproc)

.PHONY: setup build test test-dev test-sanitize lint bench demo clean

setup:
	tools/setup

build: setup
	cmake --preset dev -DHOMESCREEN_TIDY_JOBS=$(JOBS)
	cmake --build --preset dev -j $(JOBS)

test: setup
	$(MAKE) test-dev
	$(MAKE) test-sanitize

test-dev:
	cmake --preset dev -DHOMESCREEN_TIDY_JOBS=$(JOBS)
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

# clang-tidy reads the dev build's compile_commands.json and generated headers, so it builds first.
lint: setup
	cmake --preset dev -DHOMESCREEN_TIDY_JOBS=$(JOBS)
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -L lint -j $(JOBS)

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	tools/run-benchmarks build/release

# With a display the host runs as usual; without one it runs under a virtual display of its
# own, saves a PNG of every page into build/screenshots/ and exits.
SCREENSHOTS ?= $(CURDIR)/build/screenshots

demo: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target HomeScreenHost
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		build/dev/Host/HomeScreenHost; \
	else \
		echo "No display: taking screenshots of every page under Xvfb."; \
		xvfb-run -a -s "-screen 0 1280x900x24" build/dev/Host/HomeScreenHost --screenshots "$(SCREENSHOTS)"; \
	fi

clean:
	rm -rf build
