# The two commands of the README: `make run` and `make test`.
.PHONY: run test setup build-release build-test clean

JOBS ?= $(shell nproc)
FILE ?=
FUZZ_SECONDS ?= 60

setup:
	@scripts/setup

build-release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build-release
	@scripts/run-marlowick build/release/marlowick $(FILE)

build-test: setup
	@scripts/check-layers
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)

test: build-test
	@cd build/test && ctest --output-on-failure -j $(JOBS)
	@scripts/run-fuzz $(FUZZ_SECONDS)
	@scripts/run-benchmarks build/test/bench

clean:
	rm -rf build
