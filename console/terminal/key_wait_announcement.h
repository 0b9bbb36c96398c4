// A hook for the tests that run the programs in a pseudo-terminal: each wait for a key is
// announced on a descriptor with the number of bytes written to the terminal since the last
// announcement and the number of write calls that carried them, "<bytes> <writes>\n", so that
// the tests never have to guess with sleeps. Writes a program made after its last announcement
// are counted on by the program it hands over to.
#pragma once

#include "variables.h"

namespace morvane {

struct key_wait_hook {
  int descriptor = -1;  // -1: nobody listens
  long bytes_unannounced = 0;
  long writes_unannounced = 0;
  bool operator==(const key_wait_hook&) const = default;
};

// Nobody listens unless the descriptor is a number above standard error's; counts that are not
// two numbers in range are taken as none.
key_wait_hook read_key_wait_hook(const variable_lookup& variable);
// What the next program counts on; nothing when nobody listens.
void write_key_wait_hook(const key_wait_hook& hook, const variable_setter& set);

class key_wait_announcer {
 public:
  explicit key_wait_announcer(const key_wait_hook& hook) : hook_(hook) {}

  void count_written(long bytes, long writes);
  void announce();
  // The hook with the writes not announced yet, for the next program.
  const key_wait_hook& passed_on() const { return hook_; }

 private:
  key_wait_hook hook_;
};

}  // namespace morvane
