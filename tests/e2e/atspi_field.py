#!/usr/bin/python3
# Reads a text field of a running program over the accessibility bus, as a
# screen reader (Orca) reads it: its name, text and description, and the
# attributes it carries, one a line. Waits, for a bounded time, until the
# program has put its window on the bus. Debian's own Python, which has the
# AT-SPI bindings. Given TEXT, it first asks the field to take TEXT as its
# whole text (SetTextContents), as a screen reader may, and reads after.
#   atspi_field.py PID NAME [TEXT]
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, name = int(sys.argv[1]), sys.argv[2]
given = sys.argv[3] if len(sys.argv) > 3 else None


def fields(accessible):
    # A window still being put on the bus can have children not there yet.
    if accessible is None:
        return
    if accessible.get_role() == Atspi.Role.TEXT and accessible.get_name() == name:
        yield accessible
    for i in range(accessible.get_child_count()):
        yield from fields(accessible.get_child_at_index(i))


def field():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        program = desktop.get_child_at_index(i)
        if program is not None and program.get_process_id() == pid:
            return next(fields(program), None)
    return None


# A loaded machine can take seconds to start the bus and the bridge.
found = None
for _ in range(300):
    try:
        found = field()
    except GLib.Error:  # a program that left the bus as it was asked
        found = None
    if found is not None:
        break
    time.sleep(0.1)
if found is None:
    sys.exit(f"atspi_field.py: no text field named {name!r} in program {pid} within 30 s")
if given is not None:
    Atspi.EditableText.set_text_contents(found, given)
print(f"name: {found.get_name()}")
print(f"text: {Atspi.Text.get_text(found, 0, Atspi.Text.get_character_count(found))}")
print(f"description: {found.get_description()}")
for key, value in sorted(found.get_attributes().items()):
    print(f"attribute {key}: {value}")
