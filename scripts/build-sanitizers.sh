#!/bin/sh
# Configures and builds the program and its tests once more in build-asan/, under
# AddressSanitizer and UndefinedBehaviorSanitizer; ctest --test-dir build-asan runs them.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMO_SANITIZE=ON
cmake --build build-asan -j2
