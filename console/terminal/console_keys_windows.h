// A key pressed on the Windows console as the bytes a terminal sends for it, so that the one key
// decoder turns both into keys, the escape delay and all: a console that passes a terminal's
// bytes through (Wine in a pseudo-terminal may) decodes the same way.
#pragma once

#include <string>

struct _KEY_EVENT_RECORD;

namespace morvane {

// The bytes of a key event: xterm's sequence for a key without a character (arrows, Home, End,
// Insert, Delete, Page Up and Down, F1 to F12, Esc), else the character, a control code as its
// byte and another in UTF-8, after ESC when Alt is held as the meta key; as often as the event
// repeats. Nothing for a key released, a key such as Shift alone, or a character that has no code
// page 437 code.
std::string terminal_bytes_of(const _KEY_EVENT_RECORD& event);

}  // namespace morvane
