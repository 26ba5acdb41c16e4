# The two commands of the README, and a few more for developers.
#   make run    install what is missing, build, start the client against the stand-ins
#   make test   install what is missing, build, run every test through ctest
PRESET ?= dev
BUILD  := build/$(PRESET)

.PHONY: setup configure build run test shots bench package clean

setup:
	@tools/setup.sh

configure: setup
	@test -f $(BUILD)/CMakeCache.txt || cmake --preset $(PRESET)

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@tools/run-client.sh $(BUILD)

test: build
	@ctest --preset $(PRESET)

# The screenshot tour and the benchmarks are left out of the default build.
shots: build
	@cmake --build --preset $(PRESET) --target screen_shots
	@tools/shots.sh $(BUILD)

bench: build
	@cmake --build --preset $(PRESET) --target benchmarks
	@tools/bench.sh $(BUILD)

# The client as a Debian package in $(BUILD) (korvex_<version>_<arch>.deb).
package: build
	@cmake --build --preset $(PRESET) --target package

clean:
	rm -rf build
