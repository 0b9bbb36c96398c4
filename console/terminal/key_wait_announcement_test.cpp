/*
 * Gives read_key_wait_hook a made-up environment and compares the whole hook it returns, so a
 * refused value must also leave the other fields at their defaults.
 */
#include "key_wait_announcement.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace morvane {
namespace {

// An argument without a value leaves its variable unset, which differs from setting it to an empty
// text.
key_wait_hook read_from(const std::optional<std::string>& descriptor,
                        const std::optional<std::string>& unannounced) {
  std::map<std::string, std::string> set;
  if (descriptor) set["MORVANE_KEYWAIT_FD"] = *descriptor;
  if (unannounced) set["MORVANE_KEYWAIT_UNANNOUNCED"] = *unannounced;
  return read_key_wait_hook([&set](const char* name) {
    const auto found = set.find(name);
    return found == set.end() ? nullptr : found->second.c_str();
  });
}

// Numbers out of range are ignored: counting on from them would overflow.
TEST(KeyWaitHook, TakesOnlyNumbersInRange) {
  // A refused descriptor drops good counts as well. The counts stand or fall together: "1000000001
  // 3" is one over the limit in the first and gives 0 for both. In "12  3" the second blank falls
  // to the second number, which is then refused.
  const struct {
    std::optional<std::string> descriptor;
    std::optional<std::string> unannounced;
    key_wait_hook read;
  } cases[] = {
      {std::nullopt, "12 3", {}},
      {"7", std::nullopt, {7, 0, 0}},
      {"7", "12 3", {7, 12, 3}},
      {"7", "1000000000 1000000000", {7, 1'000'000'000, 1'000'000'000}},
      {"2", "12 3", {}},
      {"-1", "12 3", {}},
      {"7x", "12 3", {}},
      {"", "12 3", {}},
      {"2147483648", "12 3", {}},
      {"99999999999999999999", "12 3", {}},
      {"7", "9223372036854775807 9223372036854775807", {7, 0, 0}},
      {"7", "1000000001 3", {7, 0, 0}},
      {"7", "12 -1", {7, 0, 0}},
      {"7", "12", {7, 0, 0}},
      {"7", "12 3 4", {7, 0, 0}},
      {"7", "12  3", {7, 0, 0}},
      {"7", "", {7, 0, 0}},
  };
  for (const auto& tested : cases) {
    EXPECT_EQ(read_from(tested.descriptor, tested.unannounced), tested.read)
        << tested.descriptor.value_or("(unset)") << " / " << tested.unannounced.value_or("(unset)");
  }
}

}  // namespace
}  // namespace morvane
