/*
 * Checks disk_error_code and printer_error_code against one list of system errors, each row
 * holding the code expected from either. Putting both answers side by side shows where the same
 * error means different things for a file and for a printer. The rows are chosen by the same
 * _WIN32 switch as the tables they check, since the error numbers differ between the systems.
 */
#include "os_errors.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <winerror.h>
#else
#include <cerrno>
#endif
#include <vector>

#include "errors.h"

namespace morvane {
namespace {

TEST(ErrorTables, MapSystemErrorsToProgramCodes) {
  struct mapping {
    int os_error;
    int disk;
    int printer;
  };
  // ENOSPC shows why each row has two answers: a full disk for a file, out of paper for a printer.
  // An error that one table does not list is expected as device_io_error there, as EBUSY is for
  // disks; EINVAL and ERROR_INVALID_PARAMETER are in neither table and so hold the fallback for
  // both.
  const std::vector<mapping> cases = {
#ifdef _WIN32
      {ERROR_FILE_NOT_FOUND, error_code::file_not_found, error_code::device_unavailable},
      {ERROR_PATH_NOT_FOUND, error_code::file_not_found, error_code::device_unavailable},
      {ERROR_DISK_FULL, error_code::too_many_files, error_code::device_io_error},
      {ERROR_HANDLE_DISK_FULL, error_code::too_many_files, error_code::device_io_error},
      {ERROR_SHARING_VIOLATION, error_code::file_already_open, error_code::device_io_error},
      {ERROR_LOCK_VIOLATION, error_code::file_already_open, error_code::device_io_error},
      {ERROR_ACCESS_DENIED, error_code::permission_denied, error_code::device_unavailable},
      {ERROR_WRITE_PROTECT, error_code::permission_denied, error_code::device_io_error},
      {ERROR_NOT_READY, error_code::disk_not_ready, error_code::device_timeout},
      {ERROR_OUT_OF_PAPER, error_code::device_io_error, error_code::out_of_paper},
      {ERROR_SEM_TIMEOUT, error_code::device_io_error, error_code::device_timeout},
      {ERROR_NO_DATA, error_code::device_io_error, error_code::device_timeout},
      {ERROR_INVALID_PARAMETER, error_code::device_io_error, error_code::device_io_error},
#else
      {ENOENT, error_code::file_not_found, error_code::device_unavailable},
      {EMFILE, error_code::too_many_files, error_code::device_io_error},
      {ENFILE, error_code::too_many_files, error_code::device_io_error},
      {ENOSPC, error_code::too_many_files, error_code::out_of_paper},
      {EDQUOT, error_code::too_many_files, error_code::device_io_error},
      {EFBIG, error_code::too_many_files, error_code::device_io_error},
      {EISDIR, error_code::not_a_file, error_code::device_io_error},
      {EROFS, error_code::permission_denied, error_code::device_io_error},
      {EACCES, error_code::permission_denied, error_code::device_unavailable},
      {EIO, error_code::disk_not_ready, error_code::device_timeout},
      {ENODEV, error_code::disk_not_ready, error_code::device_unavailable},
      {ENXIO, error_code::disk_not_ready, error_code::device_unavailable},
      {EBUSY, error_code::device_io_error, error_code::device_timeout},
      {ETIMEDOUT, error_code::device_io_error, error_code::device_timeout},
      {EPIPE, error_code::device_io_error, error_code::device_timeout},
      {EINVAL, error_code::device_io_error, error_code::device_io_error},
#endif
  };
  for (const mapping& test : cases) {
    // The expectations below are the same two lines for every row, so a failure needs the error
    // number to tell which row it came from.
    SCOPED_TRACE(test.os_error);
    // EXPECT rather than ASSERT: a wrong disk code still lets the printer code and the later rows
    // be checked.
    EXPECT_EQ(disk_error_code(test.os_error), test.disk);
    EXPECT_EQ(printer_error_code(test.os_error), test.printer);
  }
}

}  // namespace
}  // namespace morvane
