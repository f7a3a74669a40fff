# A thin front to the CMake presets. Each target first installs the Debian packages that it lacks.

PREFIX ?= /usr/local
MAP ?= level1
SECONDS_EACH ?= 60
JOBS ?= $(shell nproc)

CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error

# $(call build,<preset>,<its folder>,<targets>,<more options for CMake>)
define build
	@cmake --preset $(1) --log-level=WARNING $(4) >/dev/null
	@cmake --build $(2) --parallel $(JOBS) --target $(3)
endef

.PHONY: all run edit test check check-memory check-threads lint fuzz endurance bench install clean build-packages test-packages
.NOTPARALLEL:

all: build-packages
	$(call build,release,build,korvax wrenk sample_data,-DKORVAX_TESTS=OFF -DCMAKE_INSTALL_PREFIX=$(abspath $(PREFIX)))

run: all
	build/bin/korvax

# The editor works in the per-user folder, so a map that is a file here is given by its full path.
edit: all
	build/bin/wrenk '$(or $(abspath $(firstword $(wildcard $(MAP).map $(MAP)))),$(MAP))'

install: all
	cmake --install build

test: test-packages
	$(call build,release,build,all,-DKORVAX_TESTS=ON)
	$(CTEST) --test-dir build

check: lint check-memory check-threads
	@$(MAKE) --no-print-directory fuzz SECONDS_EACH=5

check-memory: test-packages
	$(call build,asan,build/asan,tests)
	$(CTEST) --test-dir build/asan

check-threads: test-packages
	$(call build,tsan,build/tsan,threaded_tests)
	$(CTEST) --test-dir build/tsan --tests-regex Threads

lint: test-packages
	@cmake --preset fuzz --log-level=WARNING >/dev/null
	scripts/lint build/fuzzing

fuzz: test-packages
	$(call build,fuzz,build/fuzzing,fuzzers)
	scripts/fuzz $(SECONDS_EACH) $(TARGETS)

endurance: test-packages
	$(call build,release,build,game_program_tests,-DKORVAX_TESTS=ON)
	$(call build,asan,build/asan,game_program_tests)
	ENDURANCE_TICS=100000 $(CTEST) --test-dir build --tests-regex Endurance
	ENDURANCE_TICS=100000 $(CTEST) --test-dir build/asan --tests-regex Endurance

bench: test-packages
	$(call build,release,build,benchmarks,-DKORVAX_TESTS=ON)
	@build/bench/benchmarks --benchmark_repetitions=5 --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true

clean:
	rm -rf build

build-packages:
	@scripts/setup build

test-packages:
	@scripts/setup test
