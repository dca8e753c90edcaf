#!/usr/bin/env bash
# Runs an emscripten-built program under node, for CMake's checks that run what they compile.
# Without node's global fetch the program reads its .wasm from disk, as this emscripten expects.
exec node --no-experimental-fetch "$@"
