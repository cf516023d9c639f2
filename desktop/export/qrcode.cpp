/*
 * Encodes a text with libqrencode and copies the dark bit of each module; a failed encoding leaves
 * the result at size 0.
 */
#include "qrcode.h"

#include <qrencode.h>

QrModules qrCode(const QByteArray &utf8)
{
    QrModules out;
    QRcode *code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M);
    if (!code)
        return out;
    out.size = code->width;
    out.dark.resize(size_t(code->width) * size_t(code->width));
    for (size_t i = 0; i < out.dark.size(); ++i)
        out.dark[i] = code->data[i] & 1; // bit 0: the module is dark
    QRcode_free(code);
    return out;
}
