// File and program names are matched without regard to case, as the suite's names are spelled
// in either case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

bool same_name(std::string_view one, std::string_view other);

// The text with its ASCII capitals made small: "mvstart" for MVSTART.
std::string in_lower_case(std::string_view text);

// The entry of `directory` that `name` stands for: the exact name if it exists, otherwise the
// first entry (in sorted order) whose name differs from it only in case.
std::optional<std::string> matching_entry(const std::filesystem::path& directory,
                                          std::string_view name);

}  // namespace morvane
