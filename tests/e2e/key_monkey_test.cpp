// A key monkey: a seeded random run of a few thousand keys of every kind typed into the real
// suite, one batch at each key wait, the suite started again whenever it ends. Whatever is
// typed, no program may crash, hang, write in column 80, scroll, or break the frame.
//
// MORVANE_MONKEY_SEED=<number> replays a run (MORVANE_MONKEY_SEED=time picks a new seed), and
// MORVANE_MONKEY_KEYS=<number> changes how many keys it types.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "joined.h"
#include "keys.h"
#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t default_seed = 19870415;
constexpr long default_key_budget = 8000;
// Far beyond the slowest sanitized start; a program that neither waits nor ends by then hangs.
constexpr std::chrono::milliseconds hang_limit{10'000};
constexpr std::size_t recent_batches_kept = 16;

std::optional<std::uint64_t> number_in_environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long long number = std::strtoull(value, &end, 0);
  if (*end != '\0') return std::nullopt;
  return number;
}

std::uint64_t chosen_seed() {
  if (const char* asked = std::getenv("MORVANE_MONKEY_SEED");
      asked != nullptr && std::string_view(asked) == "time") {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  return number_in_environment("MORVANE_MONKEY_SEED").value_or(default_seed);
}

// The same numbers from the same seed on every library: mt19937_64 is defined to the bit, the
// standard distributions are not.
class dice {
 public:
  explicit dice(std::uint64_t seed) : engine_(seed) {}
  std::size_t below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }
  bool chance(std::size_t percent) { return below(100) < percent; }
  template <typename Sequence>
  const auto& pick(const Sequence& choices) {
    return choices[below(std::size(choices))];
  }

 private:
  std::mt19937_64 engine_;
};

constexpr std::string_view whole_sequences[] = {
    // cursor keys, Home and End, in both modes
    "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD", "\x1b[H",
    "\x1b[F", "\x1bOH", "\x1bOF", "\x1b[1~", "\x1b[4~", "\x1b[7~", "\x1b[8~",
    // Insert, Delete, Page Up and Page Down
    "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~",
    // F1 to F12, and F1 to F5 of the Linux console
    "\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~",
    "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~",
    "\x1b[[A", "\x1b[[B", "\x1b[[C", "\x1b[[D", "\x1b[[E",
    // with Shift, Alt or Ctrl; Shift-Tab, bracketed paste and focus reports
    "\x1b[1;5C", "\x1b[1;2D", "\x1b[3;5~", "\x1b[1;3H", "\x1b[1;2P", "\x1b[Z", "\x1b[200~",
    "\x1b[201~", "\x1b[I", "\x1b[O",
    // Alt with a key, and Escape alone
    "\x1bx", "\x1b\x31", "\x1b\r", "\x1b\x7f", "\x1b"};

constexpr std::string_view utf8_characters[] = {
    "é", "ü", "ñ", "£", "½", "░", "║",  "═", "█",      "α",      "ß",      "µ",
    "°", "¿", "Ω", "ÿ", "€", "ŋ", "中", "😀", "\u0301", "\u00a0", "\ufeff", "\U0010ffff",
};

constexpr std::string_view invalid_utf8[] = {
    "\x80",     "\xbf",         "\xc0\x80",     "\xc1\xbf",     "\xc3",
    "\xe2\x82", "\xf0\x9f\x98", "\xed\xa0\x80", "\xe0\x80\xaf", "\xf4\x90\x80\x80",
    "\xf5",     "\xfe",         "\xff",         "\xc3\x28",     "\xe2\x28\xa1",
};

// Ctrl-C and Ctrl-\ end the program by their signals; Ctrl-C is typed on its own, on purpose.
constexpr char control_bytes[] =
    "\x00\x01\x02\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17"
    "\x18\x19\x1a\x1d\x1e\x1f\x7f";
constexpr std::string_view control_characters(control_bytes, sizeof control_bytes - 1);

constexpr std::string_view interrupt_key = "\x03";

constexpr std::string_view menu_answers[] = {
    "1", "1", "1", "2", "2", "2",   "2",  "2",           "3",   "3",  "3",   "3",
    "4", "0", "5", "",  "?", "2.5", "-1", "99999999999", "abc", " 3", "1,0",
};
constexpr std::string_view yes_or_no_answers[] = {"Y",  "N",   "y",   "n", "yes",
                                                  "no", "YES", "Yes", "x", "yES"};
constexpr std::string_view print_answers[] = {"Y", "y", "yes", "YES"};

// Bytes typed at one key wait, and how many keys they count as.
struct batch {
  std::string bytes;
  long keys = 0;
  bool interrupts = false;

  void add(std::string_view key) {
    bytes += key;
    ++keys;
  }
};

std::string digits(dice& roll, std::size_t most) {
  std::string text;
  const std::size_t count = 1 + roll.below(most);
  for (std::size_t digit = 0; digit < count; ++digit) {
    text += static_cast<char>('0' + roll.below(10));
  }
  return text;
}

// The rolls of one answer are taken one statement at a time: the order in which the operands of
// a + are worked out differs between compilers, and the same seed must type the same keys.
std::string number_answer(dice& roll) {
  switch (roll.below(10)) {
    case 0:
      return joined("-", digits(roll, 5));
    case 1: {
      const std::string whole = digits(roll, 4);
      return whole + "." + digits(roll, 2);
    }
    case 2: {
      const std::string thousands = digits(roll, 2);
      return thousands + "," + digits(roll, 3);
    }
    case 3:
      return joined(" ", digits(roll, 3));
    case 4:
      return joined("$", digits(roll, 4));
    case 5: {
      const std::string mantissa = digits(roll, 2);
      return mantissa + "e" + digits(roll, 2);
    }
    case 6:
      return digits(roll, 12);
    default:
      return digits(roll, 5);
  }
}

std::string printable(dice& roll) {
  return std::string(1, static_cast<char>(' ' + roll.below(95)));
}

// Any byte but the two that end the program by a signal.
char any_byte(dice& roll) {
  const auto byte = static_cast<char>(roll.below(256));
  return byte == interrupt_key[0] || byte == '\x1c' ? 'q' : byte;
}

std::string malformed_sequence(dice& roll) {
  constexpr std::string_view parameter_bytes = "0123456789;:<=>?";
  std::string sequence = "\x1b[";
  switch (roll.below(8)) {
    case 0: {  // a whole sequence cut short
      const std::string_view whole = roll.pick(whole_sequences);
      return std::string(whole.substr(0, 1 + roll.below(whole.size())));
    }
    case 1:  // parameters, then any byte at all
      for (std::size_t count = roll.below(12); count > 0; --count) {
        sequence += roll.pick(parameter_bytes);
      }
      return sequence + any_byte(roll);
    case 2:  // longer than any key
      return sequence + digits(roll, 60) + "~";
    case 3:
      return "\x1bO" + std::string(1, any_byte(roll));
    case 4:  // intermediate bytes before the final one
      return sequence + "1 !\"" + static_cast<char>('@' + roll.below(60));
    case 5:
      return "\x1b\x1b" + std::string(roll.pick(whole_sequences));
    case 6: {  // the eight-bit introducers
      const std::string introducer(1, roll.chance(50) ? '\x9b' : '\x8f');
      return introducer + static_cast<char>('A' + roll.below(20));
    }
    default:  // a control character inside
      return sequence + "1" + std::string(1, roll.pick(control_characters)) + "A";
  }
}

// One key of any kind but Enter.
std::string any_key(dice& roll) {
  const std::size_t kind = roll.below(100);
  if (kind < 25) return printable(roll);
  if (kind < 40) return digits(roll, 1);
  if (kind < 45) return "?";
  if (kind < 55) return std::string(1, roll.pick(control_characters));
  if (kind < 70) return std::string(roll.pick(whole_sequences));
  if (kind < 80) return malformed_sequence(roll);
  if (kind < 92) return std::string(roll.pick(utf8_characters));
  return std::string(roll.pick(invalid_utf8));
}

std::string enter(dice& roll) {
  return roll.chance(80) ? "\r" : roll.chance(50) ? "\n" : "\r\n";
}

// Text as a terminal pastes it: lines ended by carriage returns, in one write.
batch paste(dice& roll) {
  batch typed;
  const std::size_t length = 150 + roll.below(350);
  while (typed.bytes.size() < length) {
    const std::size_t kind = roll.below(100);
    if (kind < 55) {
      typed.add(printable(roll));
    } else if (kind < 80) {
      typed.add(digits(roll, 1));
    } else if (kind < 92) {
      typed.add(roll.pick(utf8_characters));
    } else if (kind < 95) {
      typed.add(roll.pick(invalid_utf8));
    } else {
      typed.add("\r");
    }
  }
  return typed;
}

batch jumble(dice& roll) {
  batch typed;
  for (std::size_t count = 1 + roll.below(12); count > 0; --count) {
    typed.add(roll.chance(10) ? enter(roll) : any_key(roll));
  }
  return typed;
}

batch answer(std::string_view text, dice& roll) {
  batch typed;
  for (char character : text) typed.add(std::string_view(&character, 1));
  typed.add(enter(roll));
  return typed;
}

// An answer edited on its way: typed too long, then backed over and changed.
batch edited_answer(dice& roll) {
  batch typed;
  for (std::size_t count = 20 + roll.below(80); count > 0; --count) typed.add(printable(roll));
  constexpr std::string_view editing[] = {"\x7f",   "\x08",   "\x1b[D", "\x1b[C",
                                          "\x1b[H", "\x1b[F", "\x1b[3~"};
  for (std::size_t count = roll.below(30); count > 0; --count) {
    typed.add(roll.chance(70) ? std::string(roll.pick(editing)) : digits(roll, 1));
  }
  if (roll.chance(80)) typed.add(enter(roll));
  return typed;
}

// Where the suite waits, as far as the choice of keys cares.
enum class place { selection_menu, print_question, elsewhere };

place place_of(const pty_session& session) {
  if (text_at(session, session.cursor().row, 27, 23) == "Enter Selection Number:") {
    return place::selection_menu;
  }
  if (session.row_text(12).find("Would you like to print a summary") != std::string::npos) {
    return place::print_question;
  }
  return place::elsewhere;
}

// Which program shows the screen, for the closing summary of where the monkey went.
std::string program_shown(const pty_session& session) {
  // mvprint leaves the title line of mvincome as it is.
  if (session.row_text(14).find("begin Printing") != std::string::npos) return "mvprint";
  const std::string title = session.row_text(25);
  if (title.find("USER GUIDE") != std::string::npos) return "mvguide";
  if (title.find("INCOME TAX") != std::string::npos) return "mvincome";
  if (title.find("WITHHOLDING") != std::string::npos) return "mvwithld";
  if (title.find("MORVANE") != std::string::npos) return "a menu of mvguide, mvincome or mvwithld";
  if (session.row_text(21).find("revised annually") != std::string::npos) return "mvstart";
  return "mvmenu";
}

// Mostly answers that move the suite on, so that every program is reached again and again.
batch next_batch(dice& roll, place where) {
  // Ctrl-C about once in 300 batches: often enough to end a few runs, rarely enough to go deep.
  if (roll.chance(1) && roll.chance(30)) return batch{std::string(interrupt_key), 1, true};
  if (where == place::selection_menu && roll.chance(70)) {
    return answer(roll.pick(menu_answers), roll);
  }
  if (where == place::print_question && roll.chance(45)) {
    return answer(roll.pick(print_answers), roll);
  }
  const std::size_t kind = roll.below(100);
  if (kind < 22) return answer("", roll);
  if (kind < 37) return answer(number_answer(roll), roll);
  if (kind < 47) return answer(roll.pick(yes_or_no_answers), roll);
  if (kind < 52) return answer(std::to_string(1 + roll.below(6)), roll);
  if (kind < 57) return answer("?", roll);
  if (kind < 62) return edited_answer(roll);
  if (kind < 63) return paste(roll);
  return jumble(roll);
}

std::string escaped(std::string_view bytes) {
  std::ostringstream out;
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '\r') {
      out << "\\r";
    } else if (byte == '\n') {
      out << "\\n";
    } else if (byte == '\x1b') {
      out << "\\e";
    } else if (byte == '\\') {
      out << "\\\\";
    } else if (code >= 0x20 && code < 0x7f) {
      out << byte;
    } else {
      constexpr std::string_view hex = "0123456789abcdef";
      out << "\\x" << hex[code >> 4] << hex[code & 15];
    }
  }
  return out.str();
}

// The first cell of the frame that is not as the start screen drew it, or of column 80 that is
// not blank. An answer, however long, scrolls within column 78, so the frame is whole at every
// wait.
std::string frame_damage(const pty_session& session) {
  expected_screen frame;
  put_frame(frame, double_lines);
  const auto checked = [&](int row, int column) {
    if (column == screen_columns) return true;
    if (row == screen_rows) return false;
    return row == 1 || row == 10 || row == 24 || column == 2 || column == 79;
  };
  for (int row = 1; row <= screen_rows; ++row) {
    const std::vector<std::string> wanted = characters_of(frame.row(row));
    for (int column = 1; column <= screen_columns; ++column) {
      const std::string shown = session.cell(row, column);
      if (checked(row, column) && shown != wanted[static_cast<std::size_t>(column - 1)]) {
        return "row " + std::to_string(row) + ", column " + std::to_string(column) + " shows \"" +
               shown + "\" instead of \"" + wanted[static_cast<std::size_t>(column - 1)] + "\"";
      }
    }
  }
  return {};
}

class KeyMonkey : public SuiteInTerminal {
 protected:
  struct typed_batch {
    int start;
    long number;
    place where;
    std::string bytes;
  };

  // Everything a failure report needs to find and replay the fault.
  std::string report(const pty_session& session, std::string_view what) const {
    std::ostringstream out;
    out << what << "\nseed " << seed_ << " (replay with MORVANE_MONKEY_SEED=" << seed_
        << "), start " << starts_ << ", " << keys_typed_ << " keys typed in " << batches_
        << " batches; the last batches, one per key wait, oldest first:\n";
    for (const typed_batch& typed : recent_) {
      const char* where = typed.where == place::selection_menu   ? "menu"
                          : typed.where == place::print_question ? "print question"
                                                                 : "question";
      out << "  start " << typed.start << ", batch " << typed.number << " at a " << where << ": \""
          << escaped(typed.bytes) << "\"\n";
    }
    out << "the screen shows:\n" << session.screen_text();
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch_)) {
      if (entry.path().filename().string().starts_with("sanitizer")) {
        out << entry.path().filename().string() << ":\n" << file_contents(entry.path());
      }
    }
    return out.str();
  }

  session_options options() const {
    session_options chosen;
    chosen.environment = {"MORVANE_PRINTER=" + (scratch_ / "printer.prn").string()};
    // Reports in files of their own rather than on the raw terminal, where they come out torn.
    for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
      if (std::getenv(sanitizer) == nullptr) {
        chosen.environment.push_back(std::string(sanitizer) +
                                     "=log_path=" + (scratch_ / "sanitizer").string());
      }
    }
    return chosen;
  }

  // One start of the suite, typed into until it ends or the keys run out; false on a failure.
  bool run_once(dice& roll, long key_budget) {
    ++starts_;
    auto session = start(options());
    session->watch_scrolls_and_last_column();
    bool interrupted = false;
    char last_typed = '\0';
    try {
      while (session->wait_for_key_wait_or_end(hang_limit)) {
        if (interrupted) {
          ADD_FAILURE() << report(*session, "Ctrl-C did not end the program");
          return false;
        }
        if (!session->first_edge_breach().empty()) {
          ADD_FAILURE() << report(*session, session->first_edge_breach());
          return false;
        }
        const place where = place_of(*session);
        if (const std::string damage = frame_damage(*session); !damage.empty()) {
          ADD_FAILURE() << report(*session, "the frame is broken at " + damage);
          return false;
        }
        ++key_waits_[program_shown(*session)];
        if (keys_typed_ >= key_budget) return true;
        const batch typed = next_batch(roll, where);
        // A line feed within the escape delay after a carriage return belongs to its Enter;
        // this one is meant as a key of its own, so it comes later, as a person would type it.
        if (typed.bytes.front() == '\n' && last_typed == '\r') {
          std::this_thread::sleep_for(key_decoder::escape_delay * 2);
        }
        session->send(typed.bytes);
        last_typed = typed.bytes.back();
        interrupted = typed.interrupts;
        keys_typed_ += typed.keys;
        recent_.push_back({starts_, ++batches_, where, typed.bytes});
        if (recent_.size() > recent_batches_kept) recent_.pop_front();
      }
      const ending ended = session->wait_for_exit();
      std::ostringstream how;
      how << ended;
      const bool expected = interrupted ? ended.signal == SIGINT : ended.exit_code == 0;
      if (!expected) {
        ADD_FAILURE() << report(*session, "the suite ended with " + how.str());
        return false;
      }
      if (!session->first_edge_breach().empty()) {
        ADD_FAILURE() << report(*session, session->first_edge_breach());
        return false;
      }
      SCOPED_TRACE(report(*session, "the suite ended with " + how.str()));
      if (interrupted) {
        expect_shell_screen(*session);
        expect_modes_restored(*session);
      } else {
        expect_normal_end(*session, ended);
      }
      return !HasFailure();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << report(*session, failure.what());
      return false;
    }
  }

  std::uint64_t seed_ = chosen_seed();
  int starts_ = 0;
  long keys_typed_ = 0;
  long batches_ = 0;
  std::deque<typed_batch> recent_;
  std::map<std::string, int> key_waits_;
};

TEST_F(KeyMonkey, RandomKeysNeverCrashHangScrollOrBreakTheFrame) {
  const long key_budget =
      static_cast<long>(number_in_environment("MORVANE_MONKEY_KEYS").value_or(default_key_budget));
  std::cout << "key monkey: seed " << seed_ << ", " << key_budget << " keys\n";
  dice roll(seed_);
  while (keys_typed_ < key_budget && run_once(roll, key_budget)) {
  }
  std::cout << "key monkey: " << keys_typed_ << " keys in " << batches_ << " batches over "
            << starts_ << " starts of the suite; key waits in";
  for (const auto& [program, count] : key_waits_) std::cout << ' ' << program << ": " << count;
  std::cout << '\n';
}

}  // namespace
}  // namespace morvane::e2e
