// Start-up: the application object and the windows, then the message loop.

#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Тальвин"));

    TChild1 Child1;
    Child1.show();
    return app.exec();
}
