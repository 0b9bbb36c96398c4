// One run of a real program of the suite in a pseudo-terminal, with the terminal's screen kept
// by libvterm. The program announces each wait for a key on a pipe, with the number of bytes it
// wrote since the last announcement, so the session reads exactly what was written and never has
// to guess with sleeps.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace morvane::e2e {

// Every wait on the program ends after this long; it only turns a hang into a failure, and is
// generous because the sanitized programs start slowly.
inline constexpr std::chrono::seconds failure_guard{30};

struct session_options {
  std::filesystem::path program;    // absolute path of the program to start
  std::filesystem::path directory;  // its working directory
  int rows = 25;
  int columns = 80;
  std::string locale = "C.UTF-8";  // LC_ALL
  std::string terminal_type = "xterm-256color";
  bool keyboard_detached = false;        // standard input from /dev/null instead of the terminal
  bool raw_terminal = false;             // the terminal as `stty raw -echo` leaves it
  std::vector<std::string> environment;  // more variables for the program, each "NAME=value"
  std::vector<std::string> arguments;    // given to the program after its name
  // The program runs as a shell's foreground job: in a process group of its own under the
  // session's leader, which waits for it as a shell does, so that a stop stops it (the kernel
  // drops the stop of a process group no shell could continue).
  bool as_shell_job = false;
  // The key waits announced in this file instead, by a program the pipe cannot reach (a Windows
  // program under Wine, through its relay). Its counts are then the console's cells, not the
  // terminal's bytes: after each announcement the terminal is read until it is quiet.
  std::filesystem::path key_wait_file;
};

// How the program ended.
struct ending {
  std::optional<int> exit_code;  // set when it exited
  std::optional<int> signal;     // set when a signal ended it
  std::chrono::microseconds cpu_time{0};
};
std::ostream& operator<<(std::ostream& out, const ending& ended);

struct position {
  int row;
  int column;
  bool operator==(const position&) const = default;
};
std::ostream& operator<<(std::ostream& out, const position& at);

// What the terminal showed before the program started: the program that ends the suite must
// bring it back.
inline constexpr std::string_view shell_lines[] = {"$ cd ~/taxes", "$ mvstart"};

// What the screen's callbacks note about its edges; libvterm hands them a pointer to it.
struct edge_watch {
  int columns = 0;
  std::string first_breach;
};

class pty_session {
 public:
  explicit pty_session(const session_options& options);
  ~pty_session();
  pty_session(const pty_session&) = delete;
  pty_session& operator=(const pty_session&) = delete;

  // Reads the next announcement of a key wait and exactly the bytes it announces, then whatever
  // else the terminal holds already (bytes the announcement left out); the screen is then what
  // the program shows while it waits.
  void wait_for_key_wait();
  // Bytes as typed on the keyboard, in one write so that the program reads them together.
  void send(std::string_view bytes);
  // Resizes the terminal; the kernel tells the program with SIGWINCH.
  void resize(int rows, int columns);
  void send_signal(int signal_number);
  // The program's process, the same across its hand-overs (not the shell of one run as a job).
  pid_t program_pid() const { return program_; }
  // Of a program run as a shell's job: waits until it has stopped, reads what it wrote before,
  // and returns the signal that stopped it. The shell has the terminal meanwhile.
  int wait_for_stop();
  // Gives the stopped job the terminal and continues it, as the shell's `fg` does.
  void bring_to_foreground();
  // Continues the stopped job and keeps the terminal, as the shell's `bg` does.
  void continue_in_background();
  // Closes the terminal's master side, as when the terminal window is closed.
  void hang_up();
  // Reads the terminal until the program has closed it, then waits for the program to end.
  ending wait_for_exit();

  // Bytes straight into the screen, as if something had damaged it behind the program's back.
  void damage_screen(std::string_view bytes);

  // From now on the screen is looked at after every byte read for `text` at the row and column:
  // a message that stands only between two key waits, as one shown just before a hand-over, is
  // seen even though the next program writes over it before it waits.
  void watch_for(int row, int column, std::string_view text);
  bool was_seen(std::string_view text) const;

  // The character shown at a cell (1-based) as UTF-8; a blank for an empty cell.
  std::string cell(int row, int column) const;
  // The whole row, one character per column.
  std::string row_text(int row) const;
  // Every row, one per line, for failure messages and searching.
  std::string screen_text() const;
  position cursor() const;

  // The terminal's modes now, and as they were set before the program started.
  termios modes() const;
  const termios& modes_at_start() const { return modes_at_start_; }
  // Sets the terminal's modes from outside, as a shell does for its prompt while a job is stopped.
  void set_modes(const termios& modes);

  // Every byte the program has written to the terminal so far.
  const std::string& received() const { return received_; }

  // How many write calls the program announced at the last key wait (-1 when it did not say):
  // those that carried the bytes since the key wait before.
  long writes_at_last_wait() const { return writes_at_last_wait_; }

  // How many bytes the terminal held beyond those announced, at the last key wait.
  long unannounced_bytes() const { return unannounced_bytes_; }

  // Like wait_for_key_wait, but gives up after `limit`, and returns false when the program
  // ended instead of waiting (every holder of the announcement pipe has closed it).
  bool wait_for_key_wait_or_end(std::chrono::milliseconds limit);

  // From now on the session notes every scroll of the screen and every change that reaches the
  // last column without clearing the whole row; a program of the suite causes neither.
  void watch_scrolls_and_last_column();
  // What was noted first, empty while nothing was.
  const std::string& first_edge_breach() const { return edges_.first_breach; }

 private:
  struct watched_text {
    int row;
    int column;
    std::string text;
    bool seen = false;
  };

  void feed(std::string_view bytes);
  void take_from_program(std::string_view bytes);
  void look_for_watched_texts();
  std::string read_announcement();
  long take_announced_count(const std::string& line);
  void read_terminal_exactly(long count);
  long drain_terminal();
  bool wait_for_key_wait_in_file(std::chrono::milliseconds limit);
  void read_terminal_until_quiet();

  int master_ = -1;
  int announcements_ = -1;
  pid_t child_ = -1;
  pid_t program_ = -1;    // child_, or the shell's job
  int job_reports_ = -1;  // from the shell: the job's process id, then each stop's wait status
  int job_orders_ = -1;   // to the shell: 'f' to continue the job in the foreground, 'b' behind
  bool exited_ = false;
  termios modes_at_start_{};
  VTerm* terminal_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::filesystem::path key_wait_file_;
  std::streamoff key_wait_file_read_ = 0;
  std::string pending_announcements_;
  std::string received_;
  long unannounced_bytes_ = 0;
  long read_before_announcement_ = 0;  // read since the last key wait, at a stop
  long writes_at_last_wait_ = -1;
  std::vector<watched_text> watched_;
  edge_watch edges_;
};

// True when two sets of terminal modes agree in every flag, control character and speed.
bool same_modes(const termios& left, const termios& right);
std::string describe_modes(const termios& modes);

}  // namespace morvane::e2e
