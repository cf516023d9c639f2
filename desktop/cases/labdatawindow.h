#pragma once
// The measurement beside its case window: what was read (the journal's line),
// the fit when there is one, and its two buttons.

#include "datapreview.h"

#include <QWidget>

class QLabel;
class QPushButton;

class LabDataWindow : public QWidget {
    Q_OBJECT
public:
    LabDataWindow(const QString &title, const PreviewCaptions &captions, QWidget *caseWindow);

    void setLines(const QStringList &lines);
    QLabel *text() const { return m_text; }
    QPushButton *fitButton() const { return m_fit; }
    QPushButton *transferButton() const { return m_transfer; }

signals:
    void fitAsked();
    void transferAsked();

private:
    QLabel *m_text;
    QPushButton *m_fit;
    QPushButton *m_transfer;
};
