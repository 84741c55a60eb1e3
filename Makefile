# The README's two commands: `make play` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
# The web page, ready for any static web host, and the objects it is made from.
WEB        ?= build-web
WEB_OBJECTS ?= build-web-objects
WEB_PORT   ?= 8016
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

.PHONY: deps web-deps configure build test play package asan bench format clean web serve-web web-test

# Installs the Debian packages of a list that are not there yet.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	    | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

# What the web page adds: the compiler, the tools its libraries' builds use, and the browser
# and its driver the web tests play in.
WEB_PACKAGES := emscripten tcl dpkg-dev python3-fonttools chromium chromium-driver \
    python3-selenium

web-deps: deps
	$(call install_missing,$(WEB_PACKAGES))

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

# The game as a web page in $(WEB)/: the libraries built once for the web (tools/web/libs), the
# data and the icons cooked by the desktop build's tools, the program compiled by Emscripten.
web: web-deps configure
	cmake --build $(BUILD) -j $(JOBS) --target tessel_data tessel-cook
	$(BUILD)/tools/cook/tessel-cook --web-icons $(WEB_OBJECTS)/icons \
	    --emoji-font $$(sed -n 's/^TESSEL_EMOJI_FONT:[A-Z]*=//p' $(BUILD)/CMakeCache.txt)
	tools/web/web_data.py $(BUILD)/data $(WEB_OBJECTS)/data
	@libs=$$(JOBS=$(JOBS) tools/web/libs/build.sh | tail -n 1) && \
	export NODE_PATH=/usr/share/nodejs && \
	emcmake cmake -S . -B $(WEB_OBJECTS) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DTESSEL_WEB_LIBS="$$libs" -DTESSEL_WEB_DATA=$(CURDIR)/$(WEB_OBJECTS)/data \
	    -DTESSEL_WEB_ICONS=$(CURDIR)/$(WEB_OBJECTS)/icons -DTESSEL_WEB_OUT=$(CURDIR)/$(WEB) && \
	cmake --build $(WEB_OBJECTS) -j $(JOBS)

serve-web: web
	tools/web/serve.py $(WEB) $(WEB_PORT)

web-test: web
	python3 tests/web/run.py $(WEB)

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
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB) $(WEB_OBJECTS)
