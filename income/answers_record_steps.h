// The steps of an answers record's append that each system takes alike, around the file steps
// that are its own (answers_record_posix.cpp, answers_record_windows.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "files.h"
#include "posix_io.h"

namespace morvane::income {

// Up to `room` bytes of the file from `offset`, fewer only at its end.
using bytes_reader = std::function<std::string(std::size_t room, file_offset offset)>;

[[noreturn]] void record_step_failed(int code, const std::string& name);

// Fails the step of the record's file `name` where the fault seam says so.
void check_seam(const fault_seam& seam, file_step::kind what, const std::string& name);

// Takes the record's lock on `descriptor` within the lock patience: a writer that keeps the file
// all that time is met as a drive not ready, which the user can retry.
void lock_record(int descriptor, const std::string& name);

// What the row is written after in a file of `size` bytes: the header when it is empty, a line
// feed when its last line is left open. A file headed otherwise is not a file of answers rows,
// and a row put there would be refused, or read under the wrong names, by --answers.
std::string before_row(const bytes_reader& bytes_at, file_offset size, const std::string& name);

}  // namespace morvane::income
