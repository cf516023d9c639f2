#pragma once
// A QR code of a text (libqrencode, error correction M), as modules: true
// for a dark one, row by row. Empty when the text is too long for a code.

#include <QByteArray>

#include <vector>

struct QrModules {
    int size = 0; // modules a side, without the quiet zone
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[size_t(y) * size_t(size) + size_t(x)]; }
};

QrModules qrCode(const QByteArray &utf8);
