# The README's two commands: `make play` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
ARGS       ?=

# Debian packages the build, the tests and the cooked art need.
PACKAGES := cmake ninja-build g++ pkg-config \
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev libpng-dev \
    libphysfs-dev libsqlite3-dev nlohmann-json3-dev libssl-dev libcpp-httplib-dev \
    libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless \
    fonts-wqy-microhei fonts-noto-color-emoji zip xvfb xauth \
    dpkg-dev desktop-file-utils appstream

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test play package asan bench format clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	    | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake --preset default -B $(BUILD)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@if [ -x $(BUILD)/tools/levels/tessel-levels ]; then \
	    $(BUILD)/tools/levels/tessel-levels check --data $(BUILD)/data; fi

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found. Run the game under a virtual display:"; \
	    echo "    xvfb-run -s '-screen 0 1280x1024x24' make play"; \
	    echo "or take a screenshot without one:"; \
	    echo "    $(BUILD)/tessel --screenshot shot.png"; \
	    exit 1; \
	fi
	$(BUILD)/tessel $(ARGS)

# A .deb of the game in $(BUILD)/package/; install it with `apt install ./$(BUILD)/package/tessel_*.deb`.
package: build
	cmake --build $(BUILD) --target package

asan: deps
	cmake --preset asan -B $(ASAN_BUILD)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
