// What a printer does on every system. A path printer holds its handle (opened at the first line,
// without blocking) and the line a device took only part of. A command printer holds the running
// command, started at a report's first line, and the report's text until its form feed; the
// report then goes to the command's input as one job. Every wait on a device, a pipe or a command
// is bounded by the setting's patience, and a retry goes on from where the failed attempt
// stopped. A report holds a path under a lock from its first line to its form feed, so that two
// programs printing there at once never mix their lines. The system's steps are in
// printer_device_posix.cpp and printer_device_windows.cpp.
#include "printer_device.h"

#include "errors.h"

namespace morvane {

namespace {

constexpr char form_feed = '\f';

}  // namespace

printer_device::printer_device(const printer_setting& setting,
                               const std::filesystem::path& directory)
    : how_(setting), path_(setting.path) {
  if (!is_command() && path_.is_relative()) path_ = directory / path_;
}

printer_device::~printer_device() {
  end_command();
  close_path();
}

bool printer_device::has_work() const {
  return path_handle_ != no_handle || !line.empty() || !report_.empty() || command_ != no_handle;
}

void printer_device::fail(int code) const {
  throw file_failure(code, how_.configured);
}

bool passes_to_printer_command(std::string_view variable) {
  return !variable.starts_with("MORVANE_") || variable.starts_with("MORVANE_PRINTER=") ||
         variable.starts_with("MORVANE_PRINTER_WAIT=");
}

void printer_device::send(const std::string& text) {
  if (!is_command()) {
    send_to_path(text);
    return;
  }
  if (command_ == no_handle && report_.empty()) start_command();
  if (text.find(form_feed) == std::string::npos) {
    report_ += text;
    return;
  }
  deliver(report_ + text);
}

void printer_device::deliver(const std::string& whole) {
  // A retry finds the job as the failed attempt left it; any other report starts a new job.
  if (whole != job_) {
    if (report_sent_ > 0) end_command();
    job_ = whole;
    report_sent_ = 0;
  }
  finish_job();
  report_.clear();
}

void printer_device::send_to_path(const std::string& text) {
  if (path_handle_ == no_handle) open_path();
  if (!report_locked_) lock_report();
  const bool report_ends = text.find(form_feed) != std::string::npos;
  if (regular_) {
    if (const int failure = append_to_file(text)) fail(failure);
    if (report_ends) unlock_report();
    return;
  }
  // A device cannot take back what it has printed: a retry of the same line goes on from
  // where the failed attempt stopped.
  std::size_t sent = unfinished_ == text ? unfinished_sent_ : 0;
  if (const int failure = write_to_device(text, sent)) {
    unfinished_ = text;
    unfinished_sent_ = sent;
    fail(failure);
  }
  unfinished_.clear();
  unfinished_sent_ = 0;
  if (report_ends) unlock_report();
}

void printer_device::finish_job() {
  if (command_ == no_handle) start_command();
  if (command_input_ != no_handle) {
    const int failure = give_job();
    if (failure == command_went) {
      // The command went before it read the job; a retry runs it again with the whole job.
      end_command();
      report_sent_ = 0;
      fail(error_code::device_timeout);
    }
    if (failure != 0) fail(failure);
  }
  switch (wait_for_command()) {
    case exit_wait::still_running:
      fail(error_code::device_timeout);
    case exit_wait::failed:
      let_command_go();
      report_sent_ = 0;
      fail(error_code::device_timeout);
    case exit_wait::gone_unseen:
      // It took the whole job and went: sending the job again would print it twice.
    case exit_wait::exited_well:
      break;
  }
  let_command_go();
  job_.clear();
  report_sent_ = 0;
}

void printer_device::close(bool program_ends) {
  if (!line.empty()) {
    send(line);
    line.clear();
  }
  if (is_command()) {
    if (!program_ends) return;
    if (report_.empty()) {
      // Nothing to print: the command started for a report that never came is let go.
      end_command();
    } else {
      deliver(report_);
    }
    return;
  }
  close_path();
}

void printer_device::discard_report() {
  line.clear();
  unfinished_.clear();
  unfinished_sent_ = 0;
  report_.clear();
  job_.clear();
  report_sent_ = 0;
  end_command();
  close_path();
}

}  // namespace morvane
