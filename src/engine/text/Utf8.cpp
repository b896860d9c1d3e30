#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr int ContinuationBits = 6;
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t payload = byte & (0x7Fu >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << ContinuationBits | payload;
        else
            characters.push_back(payload);
    }
    return characters;
}

} // namespace engine
