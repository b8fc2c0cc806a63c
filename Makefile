# The two commands of the README: `make play` and `make test`.
# Each installs what is missing, configures once, builds what is stale.

PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=

.PHONY: play test deps configure build bench asan clean format

# Without a display and without arguments the scripted player plays a few races headless, so the
# run shows the game rather than a first screen waiting for a press.
HEADLESS_PLAY_ARGS := --headless --autoplay --races 4 --frames 60000

play: build
	@if [ -z "$(ARGS)" ] && [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display: the scripted player plays ($(HEADLESS_PLAY_ARGS))"; \
		$(BUILD_DIR)/zentavo-racing $(HEADLESS_PLAY_ARGS); \
	else \
		$(BUILD_DIR)/zentavo-racing $(ARGS); \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

deps:
	@scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake --preset $(PRESET); fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

asan:
	$(MAKE) test PRESET=asan

bench:
	$(MAKE) build PRESET=bench
	@for b in build/bench/bench/*; do echo "== $$b"; $$b; done

format:
	find engine game app tests bench -path tests/style/fixtures -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | xargs clang-format -i

clean:
	rm -rf build
