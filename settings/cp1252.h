// SPDX-License-Identifier: MIT
// Windows-1252 <-> UTF-8. The settings file keeps one byte per character in the Western
// Windows code page; the rest of the program works in UTF-8.
#pragma once

#include <string>
#include <string_view>

// Every byte has a character: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 controls of the same number, as Windows itself does, so
// any file reads and writes back byte for byte.
std::string cp1252ToUtf8(std::string_view bytes);

// A character with no Windows-1252 byte, and every byte of malformed UTF-8, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// True when utf8ToCp1252 would lose nothing: well-formed UTF-8 whose every character has a
// Windows-1252 byte. The name boxes refuse characters for which this is false.
bool isCp1252Representable(std::string_view utf8);

// True when every byte belongs to a well-formed UTF-8 character.
bool isWellFormedUtf8(std::string_view utf8);
