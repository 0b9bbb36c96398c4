/*
 * Checks that cooked_modes turns spoilt terminal modes into ones a shell can use. Each case takes
 * the modes of shell_modes, damages them with `spoil`, cooks them, and compares the result through
 * same() with fresh shell modes changed by `left`. What was cooked must also pass
 * fit_to_give_back, which holds the two functions to one another. The modes are plain values here,
 * so no terminal is needed.
 */
#include "terminal_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace morvane {
namespace {

// A terminal as a login shell leaves it.
termios shell_modes() {
  // Zeroed first, so that flags and control characters not set below compare equal from one call
  // to the next.
  termios modes{};
  modes.c_iflag = ICRNL | IXON;
  modes.c_oflag = OPOST | ONLCR;
  modes.c_cflag = CS8 | CREAD;
  modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | IEXTEN;
  modes.c_cc[VINTR] = 0x03;
  modes.c_cc[VQUIT] = 0x1c;
  modes.c_cc[VERASE] = 0x08;
  modes.c_cc[VKILL] = 0x15;
  modes.c_cc[VEOF] = 0x04;
  modes.c_cc[VSTART] = 0x11;
  modes.c_cc[VSTOP] = 0x13;
  modes.c_cc[VSUSP] = 0x1a;
  cfsetispeed(&modes, B9600);
  cfsetospeed(&modes, B9600);
  return modes;
}

// The speeds are read through their accessors, as POSIX does not say where termios keeps them.
bool same(const termios& left, const termios& right) {
  return left.c_iflag == right.c_iflag && left.c_oflag == right.c_oflag &&
         left.c_cflag == right.c_cflag && left.c_lflag == right.c_lflag &&
         cfgetispeed(&left) == cfgetispeed(&right) && cfgetospeed(&left) == cfgetospeed(&right) &&
         std::equal(std::begin(left.c_cc), std::end(left.c_cc), std::begin(right.c_cc));
}

struct spoilt_modes {
  std::string name;
  std::function<void(termios&)> spoil;
  // What cooking does not put back as the shell had it.
  std::function<void(termios&)> left;
};

TEST(CookedModes, PutBackWhatAShellNeedsAndKeepTheRest) {
  const auto nothing = [](termios&) {};
  const std::vector<spoilt_modes> cases = {
      {"as the shell left it", nothing, nothing},
      {"raw",
       [](termios& modes) {
         modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
         // `left` names only IXON, so cooking must clear these two again: with IGNCR set, a
         // carriage return would never arrive to end a line.
         modes.c_iflag |= INLCR | IGNCR;
         modes.c_oflag &= ~static_cast<tcflag_t>(OPOST | ONLCR);
         modes.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
       },
       [](termios& modes) { modes.c_iflag &= ~static_cast<tcflag_t>(IXON); }},
      {"control characters disabled",
       [](termios& modes) {
         for (int index : {VINTR, VQUIT, VKILL, VEOF, VSUSP, VSTART, VSTOP}) {
           modes.c_cc[index] = _POSIX_VDISABLE;
         }
         // Comes back as 0x7f and not as the 0x08 of shell_modes: cooking puts in a usual erase
         // character, as the lost one cannot be known.
         modes.c_cc[VERASE] = 0;
       },
       [](termios& modes) { modes.c_cc[VERASE] = 0x7f; }},
      {"no receiver, five bits, no speed",
       [](termios& modes) {
         // The size is expected back as the shell's CS8, but the speed as B38400, not the shell's
         // B9600.
         modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE | CREAD)) | CS5;
         cfsetispeed(&modes, B0);
         cfsetospeed(&modes, B0);
       },
       [](termios& modes) {
         cfsetispeed(&modes, B38400);
         cfsetospeed(&modes, B38400);
       }},
      {"seven bits kept", [](termios& modes) { modes.c_cflag = (modes.c_cflag & ~CSIZE) | CS7; },
       [](termios& modes) { modes.c_cflag = (modes.c_cflag & ~CSIZE) | CS7; }},
  };
  for (const spoilt_modes& tried : cases) {
    termios spoilt = shell_modes();
    tried.spoil(spoilt);
    termios expected = shell_modes();
    tried.left(expected);
    const termios cooked = cooked_modes(spoilt);
    EXPECT_TRUE(same(cooked, expected)) << tried.name;
    EXPECT_TRUE(fit_to_give_back(cooked)) << tried.name;
  }
}

}  // namespace
}  // namespace morvane
