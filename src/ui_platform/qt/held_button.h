// Push buttons as screen readers reach them: their press is input, held
// while the user's clicks are.
#pragma once

// From now on every push button's accessible object is one that does
// nothing while input is held (held_input.h).
void holdScreenReaderPresses();
