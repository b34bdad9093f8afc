# The two set-up commands of the README, plus a few helpers for contributors.
BUILD_DEBUG := build/debug
BUILD_RELEASE := build/release
JOBS ?= $(shell nproc)

.PHONY: deps run test build-debug build-release screenshots translations bench clean

deps:
	scripts/install-deps

build-release: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS)

build-debug: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMATREK_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD_DEBUG) -j $(JOBS)

run: build-release
	$(BUILD_RELEASE)/lumatrek

test: build-debug
	cd $(BUILD_DEBUG) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Pictures of the interface in five languages (and two at 200 %), rendered headless into build/screenshots.
screenshots: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMATREK_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD_DEBUG) -j $(JOBS) --target lumatrek-screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD_DEBUG)/tests/ui/lumatrek-screenshots build/screenshots
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD_DEBUG)/tests/ui/lumatrek-screenshots build/screenshots fr,ar

# Speed and memory of the product beside baselines measured in the same run (bench/RESULTS.md).
BENCH := QT_QPA_PLATFORM=offscreen $(BUILD_RELEASE)/bench/lumatrek-bench
bench: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target lumatrek-bench
	$(BENCH) queue --jobs 1000
	$(BENCH) queue --jobs 10000 --log empty
	$(BENCH) lines
	$(BENCH) list
	$(BENCH) engine --clips 12 --parallel 3
	$(BENCH) startup --jobs 1000

clean:
	rm -rf build
