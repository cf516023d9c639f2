// talvin-label-glyphs: writes the engine's table of label glyphs, rasterized
// from the font this machine's desktop shows the labels in.

#include "headless.h"
#include "labelglyphsource.h"
#include "savefile.h"

#include <QApplication>

#include <cstdio>
#include <stdexcept>

int main(int argc, char *argv[])
{
    prepareHeadless("talvin-label-glyphs");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: talvin-label-glyphs FILE.cpp\n");
        return 2;
    }
    try {
        const std::string source = labelGlyphSource(rasterizeLabelGlyphs(), labelFontDescription());
        if (!saveWhole(QString::fromLocal8Bit(argv[1]), QByteArray::fromStdString(source)))
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "talvin-label-glyphs: %s\n", e.what());
        return 1;
    }
    return 0;
}
