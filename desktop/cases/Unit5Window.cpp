#include "Unit5Window.h"

#include <QMenu>

Child5Window::Child5Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    buildScaleMenu();
    ui.LabelWait->hide();
    attach(m_logic, {ui.ImgGraph1});
}

void Child5Window::buildScaleMenu()
{
    graphMenu()->setObjectName(QStringLiteral("Graph"));
    auto *scale = new QMenu(QStringLiteral("Масштаб"), graphMenu());
    scale->setObjectName(QStringLiteral("N2"));
    m_inc = scale->addAction(QStringLiteral("Увеличить"));
    m_dec = scale->addAction(QStringLiteral("Уменьшить"));
    graphMenu()->insertMenu(viewSeparator(), scale);
    connectCommand(m_inc, Command::IncMas);
    connectCommand(m_dec, Command::DecMas);
}

void Child5Window::showBusy(bool shown)
{
    ui.LabelWait->setVisible(shown);
    // Seen before the integration holds the event loop.
    if (shown)
        ui.LabelWait->repaint();
}
