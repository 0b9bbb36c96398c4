// Sequential text files and the printer, under small file numbers, as the programs use them.
// Every failing step throws file_failure with the program-visible error code.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "amount.h"
#include "file_lock.h"
#include "file_value.h"
#include "held_file.h"
#include "items.h"
#include "os_errors.h"
#include "printer_setting.h"

namespace morvane {

enum class file_mode { input, output, append };

// Passed to print_items in place of a file number to print without opening the printer.
inline constexpr int printer = 0;
// The name under which programs open the printer as a file.
inline constexpr std::string_view printer_name = "lpt1:";
// The most of an input file that is read. The suite's longest file, the summary record, is 59
// numbers of a few dozen characters at most (under 4 KB); a file longer than this holds none of
// its formats, and reading it fails as a value of the wrong kind does.
inline constexpr std::size_t longest_stored_file = 64 * 1024;

// One step as the fault seam sees it, so that tests can make exactly that step fail.
struct file_step {
  enum class kind { open, write, read, print, close };
  kind what;
  std::string_view name;  // the file name as the program gave it, or "lpt1:"
  int number;
};

// Returns an error code to make the step fail with, or 0 to let it run.
using fault_seam = std::function<int(const file_step&)>;

class printer_device;

// An output file is written in a hidden partial beside its target, locked from its making until
// it is closed (renamed over the target), so that a partial no writer holds is known for one a
// killed writer left. A target another holds locked is waited for within `lock_wait`, then
// refused as "file already open"; a symbolic link in a target's place is replaced, not followed.
class files {
 public:
  // `handed` is the file the program that handed over held for this one: the file of its name,
  // opened for input, is read from that descriptor. It is taken only when it is a plain file.
  explicit files(std::filesystem::path directory, printer_setting printer_to,
                 std::optional<held_file> handed = std::nullopt,
                 std::chrono::milliseconds lock_wait = lock_patience);
  ~files();
  files(const files&) = delete;
  files& operator=(const files&) = delete;

  void open_file(std::string_view name, file_mode mode, int number);
  void write_values(int number, const std::vector<file_value>& values);
  void read_values(int number, const std::vector<value_target>& targets);
  // Prints on the line of `number` (or `printer`); unless `stay`, the line is ended and sent.
  void print_items(int number, const std::vector<item>& items, bool stay);
  void close_file(int number);
  // Closes an output file as close_file does, but keeps it open and locked for the program this
  // one hands over to, until this one ends.
  void close_and_hold(int number);
  // The file close_and_hold keeps, or nothing.
  const std::optional<held_file>& held() const { return held_; }
  // Sends what is left for the printer and closes it, as at the end of a printed report.
  void close_printer();
  // Closes every file and the printer, as before a hand-over or the end of a program, and lets
  // go of a handed file not read; the file held for the next program stays.
  void close_all();
  // Forgets the report being printed, once the user has abandoned it: nothing more of it is
  // sent, and a printer command that was to get it is ended.
  void discard_report();

  void set_fault_seam(fault_seam seam) { fault_ = std::move(seam); }

  struct open_file_state;

 private:
  void check_fault(file_step::kind what, std::string_view name, int number) const;
  open_file_state& opened(int number);
  void close_opened(int number, bool hold);

  std::filesystem::path directory_;
  printer_setting printer_to_;
  std::optional<held_file> handed_;  // left by the previous program, not yet read
  std::optional<held_file> held_;    // kept for the next program
  std::chrono::milliseconds lock_wait_;
  fault_seam fault_;
  std::map<int, std::unique_ptr<open_file_state>> open_;
  std::unique_ptr<printer_device> printer_device_;
};

}  // namespace morvane
