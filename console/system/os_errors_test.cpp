#include "os_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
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
  const std::vector<mapping> cases = {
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
  };
  for (const mapping& test : cases) {
    SCOPED_TRACE(test.os_error);
    EXPECT_EQ(disk_error_code(test.os_error), test.disk);
    EXPECT_EQ(printer_error_code(test.os_error), test.printer);
  }
}

}  // namespace
}  // namespace morvane
