/*
 * Turns a batch's counts into one line of text and draws it over the previous one through the
 * function given for the terminal. An update that comes too soon after the last drawing is
 * dropped, and erasing writes only when a line is showing. Nothing here locks, so calls on one
 * object must not overlap.
 */
#include "progress_line.h"

#include <utility>

namespace morvane::batch {

namespace {

constexpr auto redraw_interval = std::chrono::milliseconds(250);

std::string clock_text(std::uint64_t seconds) {
  const std::uint64_t minutes = seconds / 60 % 60;
  const std::uint64_t hours = seconds / 3600;
  const auto two = [](std::uint64_t part) {
    std::string digits(part < 10 ? "0" : "");
    return digits.append(std::to_string(part));
  };
  // Minutes get a leading zero only after hours: 9 seconds give "0:09" and 9900 give "2:45:00".
  return (hours > 0 ? std::to_string(hours) + ":" + two(minutes) : std::to_string(minutes)) + ":" +
         two(seconds % 60);
}

}  // namespace

std::string progress_text(std::uint64_t rows, double seconds, std::uint64_t offset,
                          std::uint64_t size) {
  const double rate = seconds > 0 ? static_cast<double>(rows) / seconds : 0;
  // Both are at least 0: a half added and cut off rounds them without the maths library.
  const auto rounded = [](double value) { return static_cast<std::uint64_t>(value + 0.5); };
  std::string text =
      std::to_string(rows) + " rows done, " + std::to_string(rounded(rate)) + " rows/s";
  // An offset of 0 would divide by zero, and one past the size would make the unsigned difference
  // wrap round.
  if (size > 0 && offset > 0 && offset <= size) {
    // Assumes the pace so far: 3 seconds for 250 of 1000 bytes leave 3 * 750 / 250 = 9.
    const double left = seconds * static_cast<double>(size - offset) / static_cast<double>(offset);
    text += ", " + clock_text(rounded(left)) + " left";
  }
  return text;
}

progress_line::progress_line(std::uint64_t input_size,
                             std::function<void(std::string_view)> terminal)
    : input_size_(input_size), terminal_(std::move(terminal)) {}

void progress_line::update(std::uint64_t rows, std::uint64_t offset) {
  const clock::time_point now = clock::now();
  if (now - drawn_at_ < redraw_interval) return;
  const double seconds = std::chrono::duration<double>(now - started_).count();
  // The return goes back to the line's start and the closing sequence clears what a longer line
  // left behind.
  std::string line("\r");
  terminal_(line.append(progress_text(rows, seconds, offset, input_size_)).append("\033[K"));
  drawn_at_ = now;
  shown_ = true;
}

void progress_line::erase() {
  if (!shown_) return;
  terminal_("\r\033[K");
  shown_ = false;
}

}  // namespace morvane::batch
