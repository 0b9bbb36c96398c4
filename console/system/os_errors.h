// The program-visible codes of operating system errors. The system's error is an errno, and on
// Windows a GetLastError code: every step there reports that.
#pragma once

namespace morvane {

// The program-visible code of an operating system error in a step on a disk file.
int disk_error_code(int os_error);
// The program-visible code of an operating system error in a step on the printer device.
int printer_error_code(int os_error);

}  // namespace morvane
