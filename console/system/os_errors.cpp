// What the programs' traps see of an operating system error: one table for steps on disk
// files, one for steps on a printer device, each mapping the system's error (an errno; on Windows
// a GetLastError code) to a program-visible code.
#include "os_errors.h"

#ifdef _WIN32
#include <winerror.h>
#else
#include <cerrno>
#endif
#include <span>

#include "errors.h"

namespace morvane {

namespace {

struct os_error_meaning {
  int os_error;
  int code;
};

#ifdef _WIN32

// Disk steps, as on POSIX below. A file another program holds open or locked is "file already
// open"; a full disk is "too many files", as ENOSPC is.
constexpr os_error_meaning disk_errors[] = {
    {ERROR_FILE_NOT_FOUND, error_code::file_not_found},
    {ERROR_PATH_NOT_FOUND, error_code::file_not_found},
    {ERROR_TOO_MANY_OPEN_FILES, error_code::too_many_files},
    {ERROR_DISK_FULL, error_code::too_many_files},
    {ERROR_HANDLE_DISK_FULL, error_code::too_many_files},
    {ERROR_FILE_TOO_LARGE, error_code::too_many_files},
    {ERROR_SHARING_VIOLATION, error_code::file_already_open},
    {ERROR_LOCK_VIOLATION, error_code::file_already_open},
    {ERROR_ACCESS_DENIED, error_code::permission_denied},
    {ERROR_WRITE_PROTECT, error_code::permission_denied},
    {ERROR_NOT_READY, error_code::disk_not_ready},
    {ERROR_NO_MEDIA_IN_DRIVE, error_code::disk_not_ready},
    {ERROR_DEV_NOT_EXIST, error_code::disk_not_ready},
    {ERROR_GEN_FAILURE, error_code::disk_not_ready},
    {ERROR_CRC, error_code::disk_not_ready},
    {ERROR_DIRECTORY, error_code::not_a_file},
    {ERROR_CANT_RESOLVE_FILENAME, error_code::not_a_file},
};

// Printer steps on a device (LPT1, PRN, a shared printer) or a command's pipe, by the printer's
// conditions as on POSIX below: no printer -> 68, out of paper -> 27, not on line, busy, not
// answering in time or a reader gone -> 24, anything else -> 57.
constexpr os_error_meaning printer_errors[] = {
    {ERROR_FILE_NOT_FOUND, error_code::device_unavailable},
    {ERROR_PATH_NOT_FOUND, error_code::device_unavailable},
    {ERROR_DEV_NOT_EXIST, error_code::device_unavailable},
    {ERROR_BAD_NETPATH, error_code::device_unavailable},
    {ERROR_BAD_NET_NAME, error_code::device_unavailable},
    {ERROR_ACCESS_DENIED, error_code::device_unavailable},
    {ERROR_OUT_OF_PAPER, error_code::out_of_paper},
    {ERROR_NOT_READY, error_code::device_timeout},
    {ERROR_GEN_FAILURE, error_code::device_timeout},
    {ERROR_BUSY, error_code::device_timeout},
    {ERROR_PRINTQ_FULL, error_code::device_timeout},
    {ERROR_SEM_TIMEOUT, error_code::device_timeout},
    {ERROR_TIMEOUT, error_code::device_timeout},
    {ERROR_BROKEN_PIPE, error_code::device_timeout},
    {ERROR_NO_DATA, error_code::device_timeout},
};

#else

// Disk steps: opening, creating, writing and replacing files in the directory.
// A full disk is "too many files", the condition of the period nearest to it, so that the user
// can make room and try again; so is a file grown to the size limit set on the process (EFBIG). A
// symbolic link that leads only round to itself (ELOOP) is no plain file, as a folder in the file's
// place is not.
constexpr os_error_meaning disk_errors[] = {
    {ENOENT, error_code::file_not_found},    {EMFILE, error_code::too_many_files},
    {ENFILE, error_code::too_many_files},    {ENOSPC, error_code::too_many_files},
    {EDQUOT, error_code::too_many_files},    {EFBIG, error_code::too_many_files},
    {EISDIR, error_code::not_a_file},        {EACCES, error_code::permission_denied},
    {EPERM, error_code::permission_denied},  {EROFS, error_code::permission_denied},
    {EIO, error_code::disk_not_ready},       {ENXIO, error_code::disk_not_ready},
    {ENODEV, error_code::disk_not_ready},    {ELOOP, error_code::not_a_file},
#ifdef ENOMEDIUM
    {ENOMEDIUM, error_code::disk_not_ready},
#endif
};

// Printer steps on a device (a character device, or a path under /dev/). What a printer's
// conditions give:
// - no printer: the device node is missing, its driver or port is absent, the USB printer is
//   unplugged, or the user may not use it (ENOENT, ENODEV, ENXIO, EACCES, EPERM) -> 68;
// - out of paper: the parallel port driver reports a paper-out status as ENOSPC -> 27;
// - not on line: switched off, off line or in error (EIO), busy or not answering in time
//   (EAGAIN, EBUSY, ETIMEDOUT), or a reader that went away (EPIPE) -> 24;
// - anything else -> 57.
// A printer command that cannot be started gives 68; one that fails, stops reading or does not
// finish in time gives 24.
constexpr os_error_meaning printer_errors[] = {
    {ENOENT, error_code::device_unavailable}, {ENODEV, error_code::device_unavailable},
    {ENXIO, error_code::device_unavailable},  {EACCES, error_code::device_unavailable},
    {EPERM, error_code::device_unavailable},  {ENOSPC, error_code::out_of_paper},
    {EIO, error_code::device_timeout},        {EAGAIN, error_code::device_timeout},
    {EBUSY, error_code::device_timeout},      {ETIMEDOUT, error_code::device_timeout},
    {EPIPE, error_code::device_timeout},
};

#endif

int code_in(std::span<const os_error_meaning> table, int os_error) {
  for (const os_error_meaning& known : table) {
    if (known.os_error == os_error) return known.code;
  }
  return error_code::device_io_error;
}

}  // namespace

int disk_error_code(int os_error) {
  return code_in(disk_errors, os_error);
}

int printer_error_code(int os_error) {
  return code_in(printer_errors, os_error);
}

}  // namespace morvane
