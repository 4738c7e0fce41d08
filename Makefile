# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD := build
JOBS  ?= $(shell nproc)

.PHONY: run test deps build bench fuzz clean

run: build
	./scripts/run-app $(BUILD)/stubwatch

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	./scripts/fuzz

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j$(JOBS)

bench: build
	./scripts/bench $(BUILD)

fuzz: deps
	./scripts/fuzz

clean:
	rm -rf $(BUILD)
