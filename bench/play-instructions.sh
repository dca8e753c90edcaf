#!/usr/bin/env bash
# Instructions of scripted play per game under callgrind (see play_instructions.py); needs
# python3, xvfb, valgrind and a C compiler. Every argument goes to play_instructions.py.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
exec "$py" "$here/play_instructions.py" "$@"
