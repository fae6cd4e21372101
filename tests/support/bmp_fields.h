// Little-endian fields of a BMP file, as the tests read them back.
#pragma once

#include <cstdint>

namespace viewertest {

// Bytes is a QByteArray or a std::vector of bytes.
template <typename Bytes> uint32_t U32(const Bytes &b, int at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

template <typename Bytes> uint16_t U16(const Bytes &b, int at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

} // namespace viewertest
