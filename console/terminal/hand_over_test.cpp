/*
 * Checks that what one program leaves for the next comes back equal, and that damaged text gives
 * nothing back. The Carried tests pass the text of one part (modes, keys, screen, held file)
 * straight to its reader. The HandOverState tests go through write_hand_over and read_hand_over
 * with a map in place of the environment, so the test's own variables stay untouched. Refusals
 * mostly start from a good value and change one thing in it, so shell_modes and shown_screen must
 * stay values the readers accept.
 */
#include "hand_over.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace morvane {
namespace {

// These modes have to pass every rule of ModesThatWouldLeaveTheTerminalUnusableAreNotTaken:
// signals, lines, echo and input on, 8-bit characters, a speed that is not B0, and keys set for
// interrupt, quit and suspend. Drop one and the round trips through read_hand_over lose their
// modes.
termios shell_modes() {
  termios modes{};
  modes.c_iflag = ICRNL | IXON | IUTF8;
  modes.c_oflag = OPOST | ONLCR;
  modes.c_cflag = CS8 | CREAD | HUPCL;
  modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;
  modes.c_cc[VINTR] = 0x03;
  modes.c_cc[VQUIT] = 0x1c;
  modes.c_cc[VSUSP] = 0x1a;
  modes.c_cc[VERASE] = 0x7f;
  modes.c_cc[VEOF] = 0x04;
  modes.c_cc[VMIN] = 1;
  // The last slot is filled so that a text which stops short of the whole array shows up in the
  // comparison.
  modes.c_cc[NCCS - 1] = 0xff;
  // The speeds come after c_cflag is assigned: on Linux they are also kept in bits of that word,
  // and a later assignment would wipe them.
  cfsetispeed(&modes, B9600);
  cfsetospeed(&modes, B9600);
  return modes;
}

// The text with its field at `index` (fields separated by colons) replaced.
std::string with_field(const std::string& text, std::size_t index, const std::string& field) {
  std::size_t start = 0;
  // Each turn moves just past the next colon. In "5:0:bf" index 1 starts at 2 and ends at 3, so
  // "-1" gives "5:-1:bf". The field must exist, since npos + 1 wraps to 0, the first field.
  for (std::size_t skipped = 0; skipped < index; ++skipped) start = text.find(':', start) + 1;
  // The last field has no colon after it; npos is then cut down to the length of the text.
  const std::size_t end = std::min(text.find(':', start), text.size());
  return text.substr(0, start) + field + text.substr(end);
}

TEST(CarriedModes, ComeBackAsTheyWereFound) {
  const termios found = shell_modes();
  const std::optional<carried_modes> carried = modes_of_text(carried_modes_text(found));
  ASSERT_TRUE(carried.has_value());
  // The base is all zero, so whatever matches below can only have come from the text.
  const termios back = carried->applied_to(termios{});
  EXPECT_EQ(back.c_iflag, found.c_iflag);
  EXPECT_EQ(back.c_oflag, found.c_oflag);
  EXPECT_EQ(back.c_cflag, found.c_cflag);
  EXPECT_EQ(back.c_lflag, found.c_lflag);
  EXPECT_EQ(std::memcmp(back.c_cc, found.c_cc, sizeof found.c_cc), 0);
  EXPECT_EQ(cfgetispeed(&back), B9600);
  EXPECT_EQ(cfgetospeed(&back), B9600);
}

TEST(CarriedModes, AnythingButTheirOwnTextIsRefused) {
  const std::string good = carried_modes_text(shell_modes());
  // The text must match as a whole: one field more, one fewer or a trailing blank refuses it, as
  // do signs and prefixes. Read as hex, 100000000 is 2^32, one past a 32-bit flag word, and 100 is
  // 256, one past a control character's byte.
  const std::string malformed[] = {
      "",
      "modes",
      good + ":0",
      good.substr(0, good.rfind(':')),
      good + " ",
      with_field(good, 0, ""),
      with_field(good, 1, "-1"),
      with_field(good, 2, "0x5"),
      with_field(good, 3, "1g"),
      with_field(good, 3, "100000000"),
      with_field(good, 8, "100"),
      with_field(good, 9, "+4"),
  };
  for (const std::string& text : malformed) {
    EXPECT_FALSE(modes_of_text(text).has_value()) << text;
  }
}

TEST(CarriedKeys, ComeBackInOrderUpToTheMost) {
  const std::vector<key> typed = {{key_kind::character, 'z'}, {key_kind::enter, 0},
                                  {key_kind::character, 255}, {key_kind::function, 12},
                                  {key_kind::other, 0},       {key_kind::control, 3}};
  EXPECT_EQ(keys_of_text(carried_keys_text(typed)), typed);
  // An empty text is a list of no keys, not a refusal.
  EXPECT_EQ(keys_of_text(""), std::vector<key>{});

  // Writing cuts the list to its first 1024 keys instead of failing, and the cut text must still
  // be one the reader takes.
  const std::vector<key> pasted(most_carried_keys + 10, key{key_kind::character, 'a'});
  EXPECT_EQ(keys_of_text(carried_keys_text(pasted)),
            std::vector<key>(most_carried_keys, key{key_kind::character, 'a'}));
}

TEST(CarriedKeys, AnythingButTheirOwnTextIsRefused) {
  // One key and then most_carried_keys more make 1025, one over the limit. Writing never produces
  // that many, so reading refuses the text instead of cutting it.
  std::string too_many = "0.97";
  for (std::size_t count = 1; count <= most_carried_keys; ++count) too_many += ",0.97";
  const std::string malformed[] = {
      "x",    "1",    "1.",   ".1",       "1.2.3", "19.0",  "0.256",
      "0.-1", "0.1,", ",0.1", "0.1,,0.2", "0.1 ",  "0x1.2", too_many,
  };
  for (const std::string& text : malformed) {
    EXPECT_FALSE(keys_of_text(text).has_value()) << text.substr(0, 20);
  }
}

// Each is decoded from nothing the keyboard sends: a control byte typed as a character would
// reach an answer, and the printer.
TEST(CarriedKeys, OnlyKeysTheKeyboardDecodesAreTaken) {
  // Mostly the edges of each range: blank and '~' end the printable ASCII characters, 128 is the
  // first code after 0x7f, and control letters run from 1 to 26. Kinds that need no code carry 0.
  const std::vector<key> decoded = {
      {key_kind::character, ' '}, {key_kind::character, '~'}, {key_kind::character, 128},
      {key_kind::control, 1},     {key_kind::control, 26},    {key_kind::function, 1},
      {key_kind::escape, 0},      {key_kind::redraw, 0},
  };
  EXPECT_EQ(keys_of_text(carried_keys_text(decoded)), decoded);
  // The codes next to those edges, and two inside them: '\b' (8) and '\r' (13) lie between 1 and
  // 26 but are refused as control keys. A kind that needs no code is refused with any of the codes
  // tried here.
  const key never_decoded[] = {
      {key_kind::character, 0x1b}, {key_kind::character, 0x07}, {key_kind::character, 0},
      {key_kind::character, '\r'}, {key_kind::character, 0x1f}, {key_kind::character, 0x7f},
      {key_kind::control, 0},      {key_kind::control, '\b'},   {key_kind::control, '\r'},
      {key_kind::control, 0x1b},   {key_kind::function, 0},     {key_kind::function, 13},
      {key_kind::enter, '\r'},     {key_kind::escape, 0x1b},    {key_kind::other, 7},
  };
  for (const key& refused : never_decoded) {
    // One such key among real ones refuses them all.
    EXPECT_FALSE(keys_of_text(carried_keys_text({{key_kind::character, 'a'}, refused})).has_value())
        << carried_keys_text({refused});
  }
}

// Holds cell values that are awkward in a variable: 0 would end a C string and 201 is beyond
// ASCII. Rows run from 1 to 25 and columns from 1 to 80.
screen shown_screen() {
  screen cells;
  cells.set(1, 2, 201);
  cells.set(25, 79, 'x');
  cells.set(12, 40, 0);
  cells.set_cursor(12, 51);
  return cells;
}

TEST(CarriedScreen, ComesBackCellForCellWithItsCursor) {
  EXPECT_EQ(screen_of_text(screen_text(shown_screen())), shown_screen());
}

TEST(CarriedScreen, DamagedTextIsRefused) {
  std::string text = screen_text(screen());
  // Keeps the colon, so that a cursor written as row, comma and column can be put straight after
  // good cells.
  const std::string cells = text.substr(0, text.find(':') + 1);
  // 4294967297 is 2^32 + 1, which would pass for row 1 if it were cut to 32 bits.
  for (const char* cursor :
       {"0,1", "26,1", "1,0", "1,81", "-1,1", "1,+5", "4294967297,1", "1 ,1", "1,", "11"}) {
    EXPECT_FALSE(screen_of_text(cells + cursor).has_value()) << cursor;
  }
  // The last cell is a valid cursor. Its acceptance also shows that the refusals above came from
  // the cursor and not from the cells.
  EXPECT_TRUE(screen_of_text(cells + "25,80").has_value());
  EXPECT_FALSE(screen_of_text(text.substr(0, 100)).has_value());
  text[10] = 'z';
  EXPECT_FALSE(screen_of_text(text).has_value());
  EXPECT_FALSE(screen_of_text("").has_value());
}

// The variables of a process, as a hand-over writes and the next program reads them.
struct variables {
  std::map<std::string, std::string> set;

  // The function keeps a pointer to this object, and the text it returns belongs to the map:
  // neither may be used once the object is gone or the entry has changed.
  variable_lookup lookup() const {
    return [this](const char* name) {
      const auto found = set.find(name);
      return found == set.end() ? nullptr : found->second.c_str();
    };
  }
  variable_setter setter() {
    // No value means unset, so the entry is erased and a later lookup gives null instead of an
    // empty text.
    return [this](const char* name, const std::optional<std::string>& value) {
      if (value) {
        set[name] = *value;
      } else {
        set.erase(name);
      }
    };
  }
};

// The process a hand-over execs: the same id as the program that handed over.
constexpr pid_t handed_to = 4242;

// A descriptor of the terminal's (0 to 2), or a name reaching out of the folder, is no file held
// for the next program.
TEST(CarriedHeldFile, AnythingButADescriptorAndAPlainNameIsRefused) {
  EXPECT_EQ(held_file_text({4, "mvest.tmp"}), "4:mvest.tmp");
  // 2147483647 is the largest int, and one more is refused. Only the first colon separates, so
  // "3:a:b" is descriptor 3 with the name "a:b".
  const struct {
    std::string_view text;
    std::optional<held_file> read;
  } cases[] = {
      {"4:mvest.tmp", held_file{4, "mvest.tmp"}},
      {"2147483647:MVEST.TMP", held_file{2147483647, "MVEST.TMP"}},
      {"3:a:b", held_file{3, "a:b"}},
      {"2:mvest.tmp", std::nullopt},
      {"0:mvest.tmp", std::nullopt},
      {"-4:mvest.tmp", std::nullopt},
      {"2147483648:mvest.tmp", std::nullopt},
      {"4", std::nullopt},
      {"4:", std::nullopt},
      {":mvest.tmp", std::nullopt},
      {"4 :mvest.tmp", std::nullopt},
      {"4:../mvest.tmp", std::nullopt},
      {"4:..", std::nullopt},
      {"4:.", std::nullopt},
  };
  for (const auto& tested : cases) {
    EXPECT_EQ(held_file_of_text(tested.text), tested.read) << tested.text;
  }
}

TEST(HandOverState, ComesBackAsItWasWritten) {
  const hand_over_state states[] = {
      {.found_modes = shell_modes(),
       .typed_ahead = {},
       .shown = screen(),
       .alternate_screen = false,
       .held = std::nullopt},
      {.found_modes = shell_modes(),
       .typed_ahead = {{key_kind::character, '4'}, {key_kind::enter, 0}},
       .shown = shown_screen(),
       .alternate_screen = true,
       .held = held_file{7, "mvest.tmp"}},
  };
  for (const hand_over_state& state : states) {
    // Left by an earlier hand-over: keys typed ahead are used once.
    variables process{{{"MORVANE_TYPED_AHEAD", "0.120"}}};
    // The first state has no keys, so this call must erase the variable set above, or reading
    // would return a key the state does not hold.
    write_hand_over(state, handed_to, process.setter());
    EXPECT_EQ(read_hand_over(process.lookup(), handed_to), state);
  }
}

// Modes the end would give back carried in place of the terminal's own: refused, the rest of the
// hand-over taken.
TEST(HandOverState, ModesThatWouldLeaveTheTerminalUnusableAreNotTaken) {
  // Each change works on a fresh copy of the shell's modes, so a row breaks just the rule it
  // names; only the all-zero row breaks several. For 5-bit characters the CSIZE bits are cleared
  // first, because adding CS5 to CS8 would leave CS8.
  const auto changed = [](auto change) {
    termios modes = shell_modes();
    change(modes);
    return modes;
  };
  const struct {
    const char* rule;
    termios modes;
  } cases[] = {
      {"all zero", termios{}},
      {"no signals", changed([](termios& modes) { modes.c_lflag &= ~tcflag_t{ISIG}; })},
      {"no Ctrl-C", changed([](termios& modes) { modes.c_cc[VINTR] = _POSIX_VDISABLE; })},
      {"no Ctrl-\\", changed([](termios& modes) { modes.c_cc[VQUIT] = 0; })},
      {"no Ctrl-Z", changed([](termios& modes) { modes.c_cc[VSUSP] = _POSIX_VDISABLE; })},
      {"no lines", changed([](termios& modes) { modes.c_lflag &= ~tcflag_t{ICANON}; })},
      {"no echo", changed([](termios& modes) { modes.c_lflag &= ~tcflag_t{ECHO}; })},
      {"no input", changed([](termios& modes) { modes.c_cflag &= ~tcflag_t{CREAD}; })},
      {"5-bit characters",
       changed([](termios& modes) { modes.c_cflag = (modes.c_cflag & ~tcflag_t{CSIZE}) | CS5; })},
      {"no output speed", changed([](termios& modes) { cfsetospeed(&modes, B0); })},
  };
  const hand_over_state accepted{.found_modes = shell_modes(),
                                 .typed_ahead = {{key_kind::character, '4'}},
                                 .shown = shown_screen(),
                                 .alternate_screen = true,
                                 .held = std::nullopt};
  for (const auto& tested : cases) {
    hand_over_state left = accepted;
    left.found_modes = tested.modes;
    variables process;
    write_hand_over(left, handed_to, process.setter());
    hand_over_state without_modes = accepted;
    // Only the modes may be missing from the result; one refused variable does not cost the
    // others.
    without_modes.found_modes.reset();
    EXPECT_EQ(read_hand_over(process.lookup(), handed_to), without_modes) << tested.rule;
  }
}

// Variables left for another process, or for none, are the environment of a program the user
// started: none of them is taken, however well formed.
TEST(HandOverState, IsTakenOnlyByTheProcessItWasLeftFor) {
  const hand_over_state left{.found_modes = shell_modes(),
                             .typed_ahead = {{key_kind::character, '4'}, {key_kind::enter, 0}},
                             .shown = shown_screen(),
                             .alternate_screen = true,
                             .held = held_file{3, "mvest.tmp"}};
  variables written;
  write_hand_over(left, handed_to, written.setter());
  EXPECT_EQ(written.set.at("MORVANE_HAND_OVER_PID"), "4242");
  // The id is compared as a number, so a leading zero is accepted. 18446744073709555858 is 2^64 +
  // 4242 and would pass for 4242 if it wrapped around.
  const struct {
    std::optional<std::string> pid;
    bool taken;
  } cases[] = {
      {"4242", true},
      {std::nullopt, false},
      {"4243", false},
      {"1", false},
      {"", false},
      {" 4242", false},
      {"4242 ", false},
      {"+4242", false},
      {"04242", true},
      {"4242x", false},
      {"-4242", false},
      {"0", false},
      {"18446744073709555858", false},
  };
  for (const auto& tested : cases) {
    variables process = written;
    if (tested.pid) {
      process.set["MORVANE_HAND_OVER_PID"] = *tested.pid;
    } else {
      process.set.erase("MORVANE_HAND_OVER_PID");
    }
    EXPECT_EQ(read_hand_over(process.lookup(), handed_to), tested.taken ? left : hand_over_state{})
        << tested.pid.value_or("(unset)");
  }
}

TEST(HandOverState, IgnoresWhatIsMissingOrMalformed) {
  const std::string good_screen = screen_text(shown_screen());
  // One bad key drops the whole list, and "yes" does not count as "1". The last row shows good
  // variables taken while others are missing.
  const struct {
    std::map<std::string, std::string> set;
    hand_over_state read;
  } cases[] = {
      {{}, {}},
      {{{"MORVANE_TERMINAL_MODES", "5:0:bf:8a3b"}, {"MORVANE_TYPED_AHEAD", "0.120,x"}}, {}},
      {{{"MORVANE_SCREEN", good_screen.substr(1)}, {"MORVANE_ALTERNATE_SCREEN", "yes"}}, {}},
      {{{"MORVANE_SCREEN", good_screen}, {"MORVANE_ALTERNATE_SCREEN", "1"}},
       {.found_modes = {},
        .typed_ahead = {},
        .shown = shown_screen(),
        .alternate_screen = true,
        .held = std::nullopt}},
  };
  for (const auto& tested : cases) {
    variables process{tested.set};
    // Without the right id everything would be ignored, and the malformed rows would pass without
    // their texts being looked at.
    process.set["MORVANE_HAND_OVER_PID"] = std::to_string(handed_to);
    EXPECT_EQ(read_hand_over(process.lookup(), handed_to), tested.read);
  }
}

}  // namespace
}  // namespace morvane
