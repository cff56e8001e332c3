# Quick start: `make run` and `make test`. Everything else is a helper of those two.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
# Each target installs the package groups it uses (see the top of tools/install-deps.sh).
DEPS = bash tools/install-deps.sh

.PHONY: run test bench measure fuzz guide deps build build-test install package clean

deps:
	@$(DEPS) build run test bench fuzz measure

build:
	@$(DEPS) build
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

# Without a display (a server, a container) the clock runs for a while on a virtual screen
# and ends the way a logout ends it, saving its settings.
run: build
	@$(DEPS) run
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./build/clock/hv; \
	else \
	  echo "No display found: running the clock for 10 s on a virtual X server (xvfb-run)."; \
	  xvfb-run -a -s "-screen 0 1920x1080x24" timeout -s TERM 10 ./build/clock/hv; \
	  echo "The clock ended and saved its settings in build/clock/s003All.dat."; \
	fi

# The Release build installed under PREFIX; DESTDIR, when given, is put in front of it (a staged
# install, as packagers make one).
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# The Debian package of the Release build, written into build/.
package: build
	cd build && cpack
	@deb=build/$$(sed -n 's/^set(CPACK_DEBIAN_FILE_NAME "\(.*\)")$$/\1/p' build/CPackConfig.cmake); \
	  test -f "$$deb" && echo "Package: $$deb"

# Tests run in their own sanitizer build (AddressSanitizer + UBSan), headless. The benchmarks
# are built there too and each runs once, briefly, as a test: a broken one cannot hide until
# the next `make bench`.
build-test:
	@$(DEPS) build test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DHV_SANITIZE=ON -DHV_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench:
	@$(DEPS) build bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DHV_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; \
	done

# Whole-program figures: the idle clock beside xclock and a bare Qt window for a minute under Xvfb.
measure: build
	@$(DEPS) measure
	bash bench/idle_cpu.sh build/clock/hv 60 build/tools/idlewindow/idlewindow

# libFuzzer targets need clang; the corpora are replayed by `make test` as well.
fuzz:
	@$(DEPS) build fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DHV_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS) --target $$(ls fuzz/corpus)
	@echo 'Run one with: build-fuzz/fuzz/fuzz_inidocument -max_total_time=60 fuzz/corpus/fuzz_inidocument'

# The user guide's screenshots: the real windows in English and Japanese on a virtual X server
# with a window manager, optimised into docs/guide/images/{en,ja}/, where they are committed.
guide:
	JOBS="$(JOBS)" CMAKE_FLAGS="$(CMAKE_FLAGS)" bash tools/guideshots/make-guide.sh

clean:
	rm -rf build build-test build-bench build-fuzz
