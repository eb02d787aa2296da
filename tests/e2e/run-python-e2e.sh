#!/usr/bin/env bash
# Runs one end-to-end script in a private D-Bus session (the accessibility bus needs one).
# usage: run-python-e2e.sh SCRIPT PROGRAM FIXTURES
set -euo pipefail
exec dbus-run-session -- /usr/bin/python3 "$@" 2> >(grep -v -e 'Failed to set fd limit' -e 'AT-SPI' >&2)
