/*
 * Displays a loaded measurement and its fit beside the case window. It does no calculation: the
 * owner pushes in text, residuals and the state of the check boxes, while the student's clicks go
 * out as signals.
 */
#include "labdatawindow.h"

#include "residualview.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LabDataWindow::LabDataWindow(const QString &title, const PreviewCaptions &captions,
                             const std::vector<FitOffer> &offers, QWidget *caseWindow)
    : QWidget(caseWindow, Qt::Tool), m_text(new QLabel(this)), m_residuals(new ResidualView(this)),
      m_fit(new QPushButton(QString::fromStdString(captions.fit), this)),
      m_transfer(new QPushButton(QString::fromStdString(captions.transfer), this))
{
    setWindowTitle(title);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Off until setLines() brings more than the measurement's own line.
    m_transfer->setEnabled(false);
    m_residuals->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_residuals);
    // A case that offers no parameters gets no row of check boxes at all.
    if (!offers.empty()) {
        auto *boxes = new QHBoxLayout;
        boxes->addWidget(new QLabel(QString::fromStdString(captions.freeParameters), this));
        for (const FitOffer &offer : offers) {
            auto *box = new QCheckBox(QString::fromStdString(offer.caption), this);
            box->setChecked(offer.freeAtFirst);
            const int index = offer.index;
            // The signal carries the offer's index, not the position of the box in the row, so the
            // two need not agree.
            connect(box, &QCheckBox::toggled, this, [this, index](bool on) { emit freeChanged(index, on); });
            boxes->addWidget(box);
            m_free.emplace_back(index, box);
        }
        boxes->addStretch();
        layout->addLayout(boxes);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_fit);
    buttons->addWidget(m_transfer);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_fit, &QPushButton::clicked, this, &LabDataWindow::fitAsked);
    connect(m_transfer, &QPushButton::clicked, this, &LabDataWindow::transferAsked);
    resize(460, 150);
}

void LabDataWindow::setLines(const QStringList &lines)
{
    m_text->setText(lines.join('\n'));
    // A single line leaves nothing to transfer; further lines enable the button, and a later call
    // with one line disables it again.
    m_transfer->setEnabled(lines.size() > 1);
}

void LabDataWindow::setResiduals(Scene scene)
{
    // isVisibleTo() tells whether the view would show if this window did. isVisible() would be
    // false for as long as the window itself is hidden, and the owner fills the window before
    // showing it.
    const bool shown = m_residuals->isVisibleTo(this);
    m_residuals->setScene(std::move(scene));
    // Room for the view when it comes; the student's own size otherwise.
    if (m_residuals->isVisibleTo(this) != shown)
        adjustSize();
}

void LabDataWindow::setFree(int index, bool free)
{
    if (QCheckBox *box = freeBox(index)) {
        // Without the blocker, setting the box from code would send freeChanged as if the student
        // had clicked it.
        const QSignalBlocker quiet(box);
        box->setChecked(free);
    }
}

QCheckBox *LabDataWindow::freeBox(int index) const
{
    for (const auto &[i, box] : m_free)
        if (i == index)
            return box;
    // Null for a parameter that was not offered, which setFree() passes over silently.
    return nullptr;
}
