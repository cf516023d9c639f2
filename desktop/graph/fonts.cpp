#include "fonts.h"

#include <QFont>
#include <QStringList>

void installFontStandIns()
{
    static const bool installed = [] {
        // Narrow enough for the labels of the case windows at 13 pixels.
        QFont::insertSubstitutions(QStringLiteral("System"),
                                   QStringList{QStringLiteral("Liberation Sans"),
                                               QStringLiteral("DejaVu Sans")});
        // Digits that stay readable at 8 pixels without antialiasing.
        QFont::insertSubstitution(QStringLiteral("TimesNewRoman"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)installed;
}
