// The printer behind "lpt1:": a path written line by line, a report at a time, or a command that
// gets each report as one job. Every step fails with a program-visible code, and none waits for
// good.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "printer_setting.h"

namespace morvane {

class printer_device {
 public:
  printer_device(const printer_setting& setting, const std::filesystem::path& directory);
  ~printer_device();
  printer_device(const printer_device&) = delete;
  printer_device& operator=(const printer_device&) = delete;

  // Sends `text` whole, or fails so that a retry with the same text sends no part of it twice.
  void send(const std::string& text);
  // Sends what is left on the current line; when the program ends, a command also gets what is
  // left of a report that never reached its form feed.
  void close(bool program_ends);
  // Forgets the report being printed: the rest of its line, a command's unsent job, and the
  // command itself, which is ended.
  void discard_report();
  bool has_work() const;
  // The printer as configured, for messages.
  const std::string& subject() const { return how_.configured; }

  std::string line;  // what print_items has put on the current line, not yet sent

 private:
  bool is_command() const { return how_.how == printer_setting::kind::command; }
  void open_path();
  void send_to_path(const std::string& text);
  // Waits, within the patience, until no other report is being printed on the path.
  void lock_report();
  void unlock_report();
  void close_path();
  void start_command();
  // Gives `whole` to the command as its job and waits for the command to finish it.
  void deliver(const std::string& whole);
  void finish_job();
  void end_command();
  [[noreturn]] void fail(int code) const;

  printer_setting how_;
  std::filesystem::path path_;
  // A path: its descriptor once opened, and a line the device took only part of.
  int descriptor_ = -1;
  bool regular_ = false;
  bool report_locked_ = false;
  std::string unfinished_;
  std::size_t unfinished_sent_ = 0;
  // A command: started at the report's first line so that a command that cannot run shows
  // there; the report is kept until its form feed and then written to the command's input.
  pid_t command_ = -1;
  int command_input_ = -1;
  std::string report_;
  std::string job_;  // the report as it goes to the command, and how much of it has gone
  std::size_t report_sent_ = 0;
};

}  // namespace morvane
