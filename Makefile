# Two commands matter: `make run` and `make test` (see README.md).
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: deps run test build build-ci tour bench clean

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

test: build-ci
	ctest --preset ci -j $(JOBS)

bench: build-ci
	bash scripts/bench build/ci

clean:
	rm -rf build
