#pragma once
// The measurement beside its case window: what was read (the journal's line),
// the fit when there is one with its residual view, a check box for each
// parameter the case lets the student free or fix, and the two buttons.

#include "datapreview.h"
#include "fitoffers.h"
#include "sceneprimitives.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class ResidualView;

class LabDataWindow : public QWidget {
    Q_OBJECT
public:
    LabDataWindow(const QString &title, const PreviewCaptions &captions, const std::vector<FitOffer> &offers,
                  QWidget *caseWindow);

    void setLines(const QStringList &lines);
    void setResiduals(Scene scene);
    // The check box of each offered parameter, ticked while it is free.
    void setFree(int index, bool free);
    QLabel *text() const { return m_text; }
    QPushButton *fitButton() const { return m_fit; }
    QPushButton *transferButton() const { return m_transfer; }
    QCheckBox *freeBox(int index) const;
    ResidualView *residuals() const { return m_residuals; }

signals:
    void fitAsked();
    void transferAsked();
    void freeChanged(int index, bool free);

private:
    QLabel *m_text;
    ResidualView *m_residuals;
    QPushButton *m_fit;
    QPushButton *m_transfer;
    std::vector<std::pair<int, QCheckBox *>> m_free;
};
