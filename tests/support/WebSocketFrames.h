#pragma once

// WebSocket frames as an app writes them, for tests that speak to a server's reader by hand.

#include <QByteArray>

namespace support {

// A masked frame with the shortest length that fits, or the longest form when asked.
inline QByteArray MaskedFrame(unsigned char opcode, const QByteArray& payload, bool final = true,
                              bool longest = false) {
    const char mask[4] = {0x37, char(0xFA), 0x21, 0x3D};
    QByteArray frame(1, char((final ? 0x80 : 0) | opcode));
    const auto size = quint64(payload.size());
    if (size < 126 && !longest)
        frame += char(0x80 | size);
    else {
        const int bytes = size <= 0xFFFF && !longest ? 2 : 8;
        frame += char(0x80 | (bytes == 2 ? 126 : 127));
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
            frame += char(size >> shift);
    }
    frame.append(mask, 4);
    for (qsizetype index = 0; index < payload.size(); ++index)
        frame += char(payload[index] ^ mask[index % 4]);
    return frame;
}

} // namespace support
