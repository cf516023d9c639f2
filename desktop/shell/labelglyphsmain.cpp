// talvin-label-glyphs: writes the engine's table of label glyphs, rasterized
// from the font this machine's desktop shows the labels in, at a density.

#include "headless.h"
#include "labelglyphsource.h"
#include "savefile.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

int main(int argc, char *argv[])
{
    prepareHeadless("talvin-label-glyphs");
    QApplication app(argc, argv);
    const int density = argc == 3 ? std::atoi(argv[2]) : 1;
    if (argc < 2 || argc > 3 || density < 1 || density > 3) {
        std::fprintf(stderr, "usage: talvin-label-glyphs FILE.cpp [DENSITY 1-3]\n");
        return 2;
    }
    try {
        const std::string source =
            labelGlyphSource(rasterizeLabelGlyphs(density), labelFontDescription(), density);
        if (!saveWhole(QString::fromLocal8Bit(argv[1]), QByteArray::fromStdString(source)))
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "talvin-label-glyphs: %s\n", e.what());
        return 1;
    }
    return 0;
}
