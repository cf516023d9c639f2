#include "labdatawindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LabDataWindow::LabDataWindow(const QString &title, const PreviewCaptions &captions, QWidget *caseWindow)
    : QWidget(caseWindow, Qt::Tool), m_text(new QLabel(this)),
      m_fit(new QPushButton(QString::fromStdString(captions.fit), this)),
      m_transfer(new QPushButton(QString::fromStdString(captions.transfer), this))
{
    setWindowTitle(title);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_transfer->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_fit);
    buttons->addWidget(m_transfer);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    connect(m_fit, &QPushButton::clicked, this, &LabDataWindow::fitAsked);
    connect(m_transfer, &QPushButton::clicked, this, &LabDataWindow::transferAsked);
    resize(460, 150);
}

void LabDataWindow::setLines(const QStringList &lines)
{
    m_text->setText(lines.join('\n'));
    m_transfer->setEnabled(lines.size() > 1);
}
