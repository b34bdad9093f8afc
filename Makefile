# The two set-up commands of the README, plus a few helpers for contributors.
BUILD_DEBUG := build/debug
BUILD_RELEASE := build/release
BUILD_SANITIZE := build/sanitize
BUILD_FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := queuefile search outputline updatecheck version validurl formattext videoinfo
JOBS ?= $(shell nproc)

.PHONY: deps run package check-package check-format test test-sanitize fuzz build-debug configure-release screenshots translations bench clean

deps:
	scripts/install-deps

configure-release: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release

build-debug: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMATREK_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD_DEBUG) -j $(JOBS)

# Only what the application needs: the tests are built by `make test`, in Debug.
run: configure-release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target lumatrek
	$(BUILD_RELEASE)/lumatrek

# build/release/lumatrek_<version>_amd64.deb, from the application alone; cpack only installs.
VERSION := $(shell awk '/^project.Lumatrek VERSION/ {print $$3}' CMakeLists.txt)
PACKAGE := $(BUILD_RELEASE)/lumatrek_$(VERSION)_amd64.deb
package: configure-release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target lumatrek
	cd $(BUILD_RELEASE) && cpack -G DEB
	@echo "package: $(PACKAGE)"

# What CI checks of the package: lintian, the files it holds, and the packaged program's --version.
check-package: package
	scripts/check-package $(PACKAGE) $(VERSION)

# The sources as clang-format writes them; CI fails on any difference.
check-format: deps
	git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
		'fuzz/*.cpp' 'fuzz/*.h' | xargs -0 clang-format --dry-run -Werror

test: build-debug
	cd $(BUILD_DEBUG) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: any report, leaks
# included, ends its test with a failure, but for the libraries' own leaks listed in tests/lsan.supp.
test-sanitize: deps
	cmake -S . -B $(BUILD_SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMATREK_SANITIZE=ON
	cmake --build $(BUILD_SANITIZE) -j $(JOBS)
	cd $(BUILD_SANITIZE) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
		UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, from its committed seeds (fuzz/corpus/<target>); what it
# finds goes to build/fuzz/corpus, crashes to build/fuzz/artifacts.
fuzz: deps
	cmake -S fuzz -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@mkdir -p $(BUILD_FUZZ)/artifacts
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(BUILD_FUZZ)/corpus/$$t; \
		if ! $(BUILD_FUZZ)/fuzz-$$t -max_total_time=$(FUZZ_SECONDS) -timeout=30 -print_final_stats=1 \
			-artifact_prefix=$(BUILD_FUZZ)/artifacts/$$t- $(BUILD_FUZZ)/corpus/$$t fuzz/corpus/$$t \
			> $(BUILD_FUZZ)/$$t.log 2>&1; then \
			tail -n 60 $(BUILD_FUZZ)/$$t.log; echo "fuzz: $$t failed, see $(BUILD_FUZZ)/artifacts"; exit 1; \
		fi; \
		echo "fuzz: $$t: $$(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' $(BUILD_FUZZ)/$$t.log | grep -o '[0-9]*$$') runs in $(FUZZ_SECONDS) s, no crash"; \
	done

# Pictures of the interface in the nine languages (two at 200 %, two with a desktop font half as large
# again, two in the light look), rendered headless into build/screenshots on a screen larger than the
# window.
SCREENSHOT_SCREEN := offscreen:configfile=$(CURDIR)/tests/ui/large-screen.json
screenshots: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMATREK_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD_DEBUG) -j $(JOBS) --target lumatrek-screenshots
	QT_QPA_PLATFORM=$(SCREENSHOT_SCREEN) $(BUILD_DEBUG)/tests/ui/lumatrek-screenshots build/screenshots
	QT_QPA_PLATFORM=$(SCREENSHOT_SCREEN) QT_SCALE_FACTOR=2 $(BUILD_DEBUG)/tests/ui/lumatrek-screenshots build/screenshots fr,ar
	QT_QPA_PLATFORM=$(SCREENSHOT_SCREEN) $(BUILD_DEBUG)/tests/ui/lumatrek-screenshots build/screenshots fr,ar 0 light
	QT_QPA_PLATFORM=$(SCREENSHOT_SCREEN) $(BUILD_DEBUG)/tests/ui/lumatrek-screenshots build/screenshots/font-1.5 de,ja 1.5

# Speed and memory of the product beside baselines measured in the same run (bench/RESULTS.md).
BENCH := QT_QPA_PLATFORM=offscreen $(BUILD_RELEASE)/bench/lumatrek-bench
bench: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target lumatrek-bench
	$(BENCH) queue --jobs 1000
	$(BENCH) queue --jobs 10000 --log empty
	$(BENCH) add --entries 20000
	$(BENCH) lines
	$(BENCH) list
	$(BENCH) engine --clips 12 --parallel 3
	$(BENCH) startup --jobs 1000
	$(BENCH) playlist --entries 5000
	$(BENCH) history --entries 50000
	$(BENCH) clips

clean:
	rm -rf build
