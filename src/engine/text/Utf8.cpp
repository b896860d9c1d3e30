/*
 * Capitalises UTF-8 text by decoding it to code points, mapping each one and encoding it again.
 * Characters outside the three ranges in `Capital` pass through unchanged.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr int ContinuationBits = 6;

// The distance to the capital differs: 32 for а to я, but 80 for ѐ to џ, which include ё, so each
// range needs its own branch.
char32_t Capital(char32_t letter) {
    if (letter >= U'a' && letter <= U'z')
        return letter - U'a' + U'A';
    if (letter >= U'а' && letter <= U'я')
        return letter - U'а' + U'А';
    if (letter >= U'ѐ' && letter <= U'џ')
        return letter - U'ѐ' + U'Ѐ';
    return letter;
}

void AppendUtf8(std::string& text, char32_t character) {
    int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast to char keeps the low byte of the shifted mask: 0xC0, 0xE0 or 0xF0 for one, two or
    // three continuation bytes. Я, U+042F, has one and becomes 0xD0 0xAF.
    const unsigned marker = continuations == 0 ? 0 : 0xFF80u >> continuations;
    text += static_cast<char>(marker | character >> ContinuationBits * continuations);
    while (continuations-- > 0)
        text += static_cast<char>(0x80 | (character >> ContinuationBits * continuations & 0x3F));
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // The leading ones tell the byte's role: none for ASCII, one for a continuation, more for
        // the start of a sequence. 0xD0 gives 0x10, then 0xAF adds 0x2F: 0x10 << 6 | 0x2F is
        // 0x42F.
        const int leadingOnes = std::countl_one(byte);
        const char32_t payload = byte & (0x7Fu >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << ContinuationBits | payload;
        else
            characters.push_back(payload);
    }
    return characters;
}

std::string ToUpper(std::string_view text) {
    std::string capitals;
    for (const char32_t character : DecodeUtf8(text))
        AppendUtf8(capitals, Capital(character));
    return capitals;
}

} // namespace engine
