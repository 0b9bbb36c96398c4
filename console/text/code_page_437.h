// The suite's texts are code page 437 bytes: the Unicode character each code shows, and the UTF-8
// bytes of a character or of a whole text, for a terminal or a page that takes UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The Unicode character that code page 437 shows for `code`.
char32_t unicode_of(unsigned char code);

// The UTF-8 bytes of a Unicode character.
std::string utf8_of(char32_t character);
// The same, into `bytes`; returns how many it took (1 to 4). For the painter, which weighs
// every cell it may rewrite.
int put_utf8(char32_t character, char bytes[4]);

// `text` in UTF-8: every code of 128 and above as the character code page 437 shows for it;
// the codes below 128, controls included, as they are.
std::string utf8_of_code_page_437(std::string_view text);

}  // namespace morvane
