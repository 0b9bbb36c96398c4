/*
 * Checks that modes and keys survive being written and read back, and that damaged texts are
 * refused whole. The malformed modes are made from a good text by changing one thing at a time, so
 * each refusal has a single cause. The limit on carried keys is tried from both sides: the writer
 * cuts a longer list, the reader rejects a longer text.
 */
#include "carried.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace morvane {
namespace {

termios shell_modes() {
  termios modes{};
  modes.c_iflag = ICRNL | IXON | IUTF8;
  modes.c_oflag = OPOST | ONLCR;
  modes.c_cflag = CS8 | CREAD | HUPCL;
  modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;
  modes.c_cc[VINTR] = 0x03;
  modes.c_cc[VERASE] = 0x7f;
  modes.c_cc[VEOF] = 0x04;
  modes.c_cc[VMIN] = 1;
  // The last slot gets the largest byte, so that losing or shifting the final field would show.
  modes.c_cc[NCCS - 1] = 0xff;
  cfsetispeed(&modes, B9600);
  cfsetospeed(&modes, B9600);
  return modes;
}

// The text with its field at `index` (fields separated by colons) replaced.
std::string with_field(const std::string& text, std::size_t index, const std::string& field) {
  std::size_t start = 0;
  // Needs at least `index` colons in the text: a failed find gives npos, and adding 1 would wrap
  // round to the start.
  for (std::size_t skipped = 0; skipped < index; ++skipped) start = text.find(':', start) + 1;
  const std::size_t end = std::min(text.find(':', start), text.size());
  return text.substr(0, start) + field + text.substr(end);
}

TEST(CarriedModes, ComeBackAsTheyWereFound) {
  const termios found = shell_modes();
  // The base is all zeros, so any value found again below must have come from the text.
  const std::optional<termios> back = carried_modes(carried_modes_text(found), termios{});
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->c_iflag, found.c_iflag);
  EXPECT_EQ(back->c_oflag, found.c_oflag);
  EXPECT_EQ(back->c_cflag, found.c_cflag);
  EXPECT_EQ(back->c_lflag, found.c_lflag);
  EXPECT_EQ(std::memcmp(back->c_cc, found.c_cc, sizeof found.c_cc), 0);
  EXPECT_EQ(cfgetispeed(&*back), B9600);
  EXPECT_EQ(cfgetospeed(&*back), B9600);
}

TEST(CarriedModes, AnythingButTheirOwnTextIsRefused) {
  const std::string good = carried_modes_text(shell_modes());
  // After the texts that are no modes at all come one field too many, one too few and a trailing
  // space. Of the replaced fields, 100000000 is one more than 32 bits hold, and 100 in field 8, a
  // control character, is 256, one more than a byte holds.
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
    EXPECT_FALSE(carried_modes(text, termios{}).has_value()) << text;
  }
}

TEST(CarriedKeys, ComeBackInOrderUpToTheMost) {
  // Code 255 and the kind `other` are the highest values the reader lets through.
  const std::vector<key> typed = {{key_kind::character, 'z'}, {key_kind::enter, 0},
                                  {key_kind::character, 255}, {key_kind::function, 12},
                                  {key_kind::other, 0},       {key_kind::control, 3}};
  EXPECT_EQ(carried_keys(carried_keys_text(typed)), typed);
  EXPECT_EQ(carried_keys(""), std::vector<key>{});

  const std::vector<key> pasted(most_carried_keys + 10, key{key_kind::character, 'a'});
  EXPECT_EQ(carried_keys(carried_keys_text(pasted)),
            std::vector<key>(most_carried_keys, key{key_kind::character, 'a'}));
}

TEST(CarriedKeys, AnythingButTheirOwnTextIsRefused) {
  std::string too_many = "0.97";
  // One key is there already, so adding most_carried_keys more makes the text exactly one key too
  // long.
  for (std::size_t count = 1; count <= most_carried_keys; ++count) too_many += ",0.97";
  const std::string malformed[] = {
      "x",    "1",    "1.",   ".1",       "1.2.3", "19.0",  "0.256",
      "0.-1", "0.1,", ",0.1", "0.1,,0.2", "0.1 ",  "0x1.2", too_many,
  };
  for (const std::string& text : malformed) {
    // Only the start is printed on failure, as the last text is thousands of characters long.
    EXPECT_FALSE(carried_keys(text).has_value()) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace morvane
