// One line on a terminal telling how far a batch has come: redrawn a few times a second at most,
// erased before anything else is written there and at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace morvane::batch {

// The line for `rows` done in `seconds`, `offset` of `size` bytes read (a size of 0 is not
// known, and the time left is left out).
std::string progress_text(std::uint64_t rows, double seconds, std::uint64_t offset,
                          std::uint64_t size);

class progress_line {
 public:
  using clock = std::chrono::steady_clock;
  progress_line(std::uint64_t input_size, std::function<void(std::string_view)> terminal);

  void update(std::uint64_t rows, std::uint64_t offset);
  void erase();

 private:
  std::uint64_t input_size_;
  std::function<void(std::string_view)> terminal_;
  clock::time_point started_ = clock::now();
  clock::time_point drawn_at_ = started_;  // nothing drawn before the first interval
  bool shown_ = false;
};

}  // namespace morvane::batch
