# Thin wrappers over the CMake presets. `make` builds; the other goals first install what they need.

PRESET ?= release
WERROR ?= OFF
BUILD = build/$(PRESET)
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')
TEST = ctest --output-on-failure --no-tests=error --parallel $(shell nproc) --test-dir

.PHONY: all configure run test bench package sanitize tidy format check-format clean
.NOTPARALLEL:

all: configure
	@echo "==> Building $(BUILD)/zemblo"
	@cmake --build $(BUILD) --target zemblo baked_assets

configure:
	@echo "==> Configuring the $(PRESET) preset"
	@cmake --preset $(PRESET) --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

packages-%:
	@scripts/install-packages $*

run: packages-build all
	@echo "==> Starting Zemblo"
	@$(BUILD)/zemblo $(ARGS)

test: packages-build packages-test all
	@echo "==> Building and running the tests"
	@cmake --build $(BUILD)
	@$(TEST) $(BUILD) $(if $(ONLY),--tests-regex '$(ONLY)')

bench: packages-build packages-test all
	@echo "==> Building and running the benchmark"
	@cmake --build $(BUILD) --target zemblo_bench
	@cd $(BUILD)/bench && ./zemblo_bench

package: packages-build packages-package all
	@echo "==> Making a Debian package in $(BUILD)"
	@cd $(BUILD) && cpack

# These builds borrow the release build's assets. ThreadSanitizer gets the tests that have threads.
sanitize: packages-build packages-check all
	@$(MAKE) --no-print-directory test PRESET=asan
	@$(MAKE) --no-print-directory test PRESET=tsan ONLY='Mixing|Analytics|ASlowDisk|RealProgram|OnADisplay|ASecondCopy|ALinkedSongFile'

tidy: packages-build packages-check configure
	@echo "==> Running clang-tidy"
	@find src tools tests bench -name '*.cpp' | xargs -P $(shell nproc) -n 4 clang-tidy -p $(BUILD) --quiet

format: packages-check
	@clang-format -i $(SOURCES)

check-format: packages-check
	@echo "==> Checking the format and the includes"
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-includes

clean:
	rm -rf build
