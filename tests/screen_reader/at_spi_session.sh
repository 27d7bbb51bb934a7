#!/usr/bin/env bash
# Runs a test on a session bus and X server of its own with the accessibility
# bus started, as a desktop with a screen reader has them. Exits 77 (skipped)
# when a piece is missing.
set -u
for tool in dbus-run-session dbus-send xvfb-run; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "AT-SPI for Python is missing"; exit 77; }

exec dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || { echo "the accessibility bus does not start"; exit 77; }
  exec xvfb-run -a env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"' bash "$@"
