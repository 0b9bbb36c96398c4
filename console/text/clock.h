// The current date and time of day as the screens and reports show them.
#pragma once

#include <ctime>
#include <string>

namespace morvane {

std::string date_text(const std::tm& when);  // "12-21-1987"
std::string time_text(const std::tm& when);  // "10:45:00"
std::string date_text();
std::string time_text();

}  // namespace morvane
