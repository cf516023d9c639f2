#include "Unitbeg.h"

#include "fonts.h"
#include "picture.h"
#include "windowplacement.h"

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    placeWindow(this, property("outerGeometry").toRect(), 0);
    setModal(true);

    installFontStandIns();
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    ui.Label5->adjustSize();
    showPictures(this);

    // The button has its own bold font in the colour of an active title bar;
    // it is the only control that takes the focus.
    QFont bold = font;
    bold.setBold(true);
    ui.BitBtnOk->setFont(bold);
    QPalette caption = ui.BitBtnOk->palette();
    caption.setColor(QPalette::ButtonText, palette().color(QPalette::Active, QPalette::Highlight));
    ui.BitBtnOk->setPalette(caption);
    ui.BitBtnOk->setDefault(true);
    ui.BitBtnOk->setFocus();
    connect(ui.BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
}
