# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD := build
JOBS  ?= $(shell nproc)

.PHONY: run test package deps configure build bench fuzz clean update-translations

run: configure
	cmake --build $(BUILD) -j$(JOBS) --target stubwatch
	./scripts/run-app $(BUILD)/stubwatch

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	./scripts/fuzz

# The Debian package build/stubwatch_<version>_<arch>.deb, for `apt install ./build/stubwatch_*.deb`.
package: configure
	cmake --build $(BUILD) -j$(JOBS) --target package

# Refreshes translations/*.ts from the program's texts, for translators to fill in.
update-translations: configure
	cmake --build $(BUILD) --target update-translations

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j$(JOBS)

bench: build
	./scripts/bench $(BUILD)

fuzz: deps
	./scripts/fuzz

clean:
	rm -rf $(BUILD)
