# Two commands matter: `make run` and `make test` (see README.md).
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: deps run test build build-ci build-asan fuzz tour bench clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: build
	bash scripts/run build/dev

build-ci: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)

# The instrumented build (clang with AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer) of the unit, integration and sandbox suites and
# of the fuzz harnesses.
build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

# Every suite on the normal build; then the unit, integration and sandbox
# suites and the fuzz corpora and regressions on the instrumented one.
test: build-ci build-asan
	ctest --preset ci -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Searches for new failures: each harness for FUZZ_SECONDS (default 60).
fuzz: build-asan
	bash scripts/fuzz build/asan

bench: build-ci
	bash scripts/bench build/ci

clean:
	rm -rf build
