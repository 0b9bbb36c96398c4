/*
 * Compares names with ASCII case folded, and finds a folder's entry by trying the exact spelling
 * before walking the folder.
 */
#include "names.h"

#include <algorithm>

namespace morvane {

namespace fs = std::filesystem;

namespace {

// Bytes outside A to Z pass unchanged, whatever the locale.
char lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

bool same_name(std::string_view one, std::string_view other) {
  return one.size() == other.size() &&
         std::equal(one.begin(), one.end(), other.begin(),
                    [](char a, char b) { return lower(a) == lower(b); });
}

std::string in_lower_case(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
  return lowered;
}

std::optional<std::string> matching_entry(const fs::path& directory, std::string_view name) {
  std::error_code failure;
  const std::string exact(name);
  // symlink_status looks at the entry itself, so a link whose target is gone still counts as
  // existing.
  if (fs::exists(fs::symlink_status(directory / exact, failure))) return exact;
  std::optional<std::string> found;
  for (fs::directory_iterator entry(directory, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    std::string entry_name = entry->path().filename().string();
    // The walk has no set order, so the smallest match is kept: "MvStart" before "mvstart".
    if (same_name(entry_name, name) && (!found || entry_name < *found)) {
      found = std::move(entry_name);
    }
  }
  return found;
}

}  // namespace morvane
