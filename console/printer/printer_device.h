// The printer behind "lpt1:": a path written line by line, a report at a time, or a command that
// gets each report as one job. Every step fails with a program-visible code, and none waits for
// good.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "printer_setting.h"
#include "started_commands.h"

namespace morvane {

// Whether a variable ("NAME=value") of the program is one a printer command gets: none of the
// suite's own but the printer's two settings, so that no hand-over or test hook of the suite
// reaches the command.
bool passes_to_printer_command(std::string_view variable);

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
  // The system's handles as numbers, so that no system header shows here: a path's descriptor
  // (the C runtime's on Windows), and a command's descriptor or process id on POSIX, HANDLEs on
  // Windows.
  using system_handle = std::intptr_t;
  static constexpr system_handle no_handle = -1;
  enum class exit_wait { exited_well, failed, still_running, gone_unseen };
  // What give_job returns when the command went before it read the job.
  static constexpr int command_went = -1;

  bool is_command() const { return how_.how == printer_setting::kind::command; }
  void send_to_path(const std::string& text);
  // Gives `whole` to the command as its job and waits for the command to finish it.
  void deliver(const std::string& whole);
  void finish_job();
  [[noreturn]] void fail(int code) const;

  // The system's side, in a file for each system. Each fails by fail(), or returns 0 or the
  // program-visible code of its failure.
  void open_path();
  int append_to_file(const std::string& text);  // whole or not at all
  // Writes `text` from `sent` on, advancing `sent`, giving up once the device took no byte for
  // the patience.
  int write_to_device(const std::string& text, std::size_t& sent);
  // Waits, within the patience, until no other report is being printed on the path.
  void lock_report();
  void unlock_report();
  void close_path();
  void start_command();
  // Writes what is left of job_ to the command, within the patience, and closes its input;
  // command_went when it went before it read the job.
  int give_job();
  // Waits up to the patience for the command to exit.
  exit_wait wait_for_command();
  // Lets go of a command that exited, leaving running nothing it started on POSIX.
  void let_command_go();
  void end_command();

  printer_setting how_;
  std::filesystem::path path_;
  // A path: its handle once opened, and a line the device took only part of.
  system_handle path_handle_ = no_handle;
  bool regular_ = false;
  bool report_locked_ = false;
  std::string unfinished_;
  std::size_t unfinished_sent_ = 0;
  // A command: started at the report's first line so that a command that cannot run shows
  // there; the report is kept until its form feed and then written to the command's input. Its
  // group ends it and all it started; its process tells how it exited (on POSIX the same).
  command_group command_ = no_handle;
  system_handle command_process_ = no_handle;
  system_handle command_input_ = no_handle;
  std::string report_;
  std::string job_;  // the report as it goes to the command, and how much of it has gone
  std::size_t report_sent_ = 0;
};

}  // namespace morvane
