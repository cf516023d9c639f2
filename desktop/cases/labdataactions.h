#pragma once
// A student's measurement in a case window on the desktop: "Данные опыта…"
// opens Qt's file dialog, a file dropped on the window comes here too; the
// preview, then the points over x(t), the window with the fit and its
// buttons. The workspace decides; this shows it and reads the file.

#include "labdatadialog.h"
#include "labdatawindow.h"

#include <QObject>
#include <QPointer>

class CaseForm;

class LabDataActions : public QObject {
    Q_OBJECT
public:
    explicit LabDataActions(CaseForm &form);

    // "Данные опыта…": Qt's file dialog, then the file.
    void chooseFile();
    // A chosen or dropped file: its size checked before it is read whole,
    // then the preview (or the refusal in a box).
    void openFile(const QString &path);
    // "Подобрать параметры" and "Перенести в поля".
    void fit();
    void transfer();
    // The markers and the window follow the workspace.
    void refresh();

    LabDataDialog *dialog() const { return m_dialog; }
    LabDataWindow *window() const { return m_window; }

private:
    void showAsked();
    void layoutChanged();
    void showWindow();

    CaseForm &m_form;
    QPointer<LabDataDialog> m_dialog;
    QPointer<LabDataWindow> m_window;
};
