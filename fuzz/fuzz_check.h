// What a fuzz target does when an input breaks a rule: it names the rule and aborts, so that the
// fuzzer keeps the input and the replay of stored inputs fails on it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace morvane::fuzz {

[[noreturn]] inline void check_failed(const char* rule, const char* file, int line,
                                      const std::string& detail = {}) {
  std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, rule);
  if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
  std::abort();
}

}  // namespace morvane::fuzz

// Unlike assert, stays in release builds.
#define FUZZ_CHECK(rule)                                                   \
  do {                                                                     \
    if (!(rule)) ::morvane::fuzz::check_failed(#rule, __FILE__, __LINE__); \
  } while (false)

#define FUZZ_CHECK_OR_SHOW(rule, detail)                                           \
  do {                                                                             \
    if (!(rule)) ::morvane::fuzz::check_failed(#rule, __FILE__, __LINE__, detail); \
  } while (false)
