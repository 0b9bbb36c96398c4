#include "clock.h"

#include <string>

namespace morvane {

namespace {

// Zero-padded to `width` digits; a wider number keeps all its digits.
std::string padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm when{};
#ifdef _WIN32
  localtime_s(&when, &now);  // the same thread-safe call, its arguments the other way round
#else
  localtime_r(&now, &when);
#endif
  return when;
}

}  // namespace

std::string date_text(const std::tm& when) {
  return padded(when.tm_mon + 1, 2) + "-" + padded(when.tm_mday, 2) + "-" +
         padded(when.tm_year + 1900, 4);
}

std::string time_text(const std::tm& when) {
  return padded(when.tm_hour, 2) + ":" + padded(when.tm_min, 2) + ":" + padded(when.tm_sec, 2);
}

std::string date_text() {
  return date_text(local_now());
}

std::string time_text() {
  return time_text(local_now());
}

}  // namespace morvane
