#!/usr/bin/python3
# A small program that offers one file as an X11 drag (XDND), as a file
# manager does: drag its button onto a window to drop the file there. Debian's
# own Python, which has the GTK bindings.
#   drag_source.py PATH
import sys
from urllib.parse import quote

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

uri = "file://" + quote(sys.argv[1])
window = Gtk.Window(title="drag source")
button = Gtk.Button(label="drag me")
button.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
button.drag_source_add_uri_targets()
button.connect("drag-data-get", lambda _w, _c, data, _i, _t: data.set_uris([uri]))
# The drag is over once the drop is taken; then the program ends.
button.connect("drag-end", lambda *_: Gtk.main_quit())
window.add(button)
window.set_default_size(160, 80)
window.move(700, 500)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
