# The entry points: `make run` and `make test` install what is missing, build and go.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps build run test bench install package pictures clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kelmarus

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/engine_bench

# make install PREFIX=/opt/kelmarus; DESTDIR=... stages the tree for another packager.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package in $(BUILD)/: sudo apt install ./$(BUILD)/kelmarus_*.deb
package: build
	cmake --build $(BUILD) --target package

# Regenerates the background picture, the glyphs and the icon into resources/.
pictures: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) --target make_pictures -j $(JOBS)
	./$(BUILD)/tools/make_pictures resources

clean:
	rm -rf $(BUILD)
