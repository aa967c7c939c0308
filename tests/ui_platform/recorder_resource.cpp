/*
 * Describes a fixed panel whose control ids must match the constants in the header and whose
 * callback names must be in ProgramCallbacks. Window tests also rely on its sizes, captions and
 * control order, which is the Tab order.
 */
#include "recorder_resource.h"

const char kRecorderResource[] = R"([panel.1]
title = "Recorder"
width = 320
height = 160
callback = "recordPanel"

[[panel.1.control]]
id = 1
kind = "text"
caption = "&Name"
left = 10
top = 30
width = 200
height = 24
callback = "recordControl"

[[panel.1.control]]
id = 2
kind = "text"
caption = "Shown"
left = 10
top = 80
width = 200
height = 24
read_only = true

[[panel.1.control]]
id = 3
kind = "button"
caption = "&Go"
left = 220
top = 29
width = 80
height = 26
callback = "recordControl"
default = true

[[panel.1.control]]
id = 4
kind = "button"
caption = "&Other"
left = 220
top = 79
width = 80
height = 26
callback = "recordControl"
)";
