#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. Malformed bytes give wrong characters, never a failure.
std::u32string DecodeUtf8(std::string_view text);

/// A UTF-8 text with its Latin and Cyrillic letters in capitals; accented Latin letters stay as they are.
std::string ToUpper(std::string_view text);

} // namespace engine
