#pragma once

// Text the helper writes into the PostScript it runs. Nothing of a request is pasted in as it came:
// names and passwords become hex strings, numbers are printed by us.

#include <cstdio>
#include <string>

// A PostScript hex string: no byte of a name or password can change what the code does.
inline std::string psString(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "<";
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    out += '>';
    return out;
}

// A number the request parser has checked, written by us.
inline std::string psNumber(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}
