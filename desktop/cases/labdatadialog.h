#pragma once
// The preview of a measurement file: how it was read (the engine's summary),
// its first rows, and the choices of the columns, what they measure, the
// units and the moment of release. The separator and decimal mark can be
// corrected, which reads the text again. "Показать" hands the choice on.

#include "labsession.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class LabDataDialog : public QDialog {
    Q_OBJECT
public:
    LabDataDialog(LabSession &session, const PreviewCaptions &captions, QWidget *parent);

    // The choice as the controls stand; nothing when the shift is no number.
    std::optional<SeriesChoice> choice() const;
    // The read again with a corrected separator or mark failed: its refusal.
    std::optional<std::string> readAgain();

    QTableWidget *table() const { return m_table; }
    QComboBox *timeColumn() const { return m_time; }
    QComboBox *valueColumn() const { return m_value; }
    QComboBox *kind() const { return m_kind; }
    QComboBox *units() const { return m_units; }
    QLineEdit *shift() const { return m_shift; }
    QCheckBox *toFirstMaximum() const { return m_maximum; }
    QCheckBox *sortByTime() const { return m_sort; }
    QComboBox *separator() const { return m_separator; }
    QComboBox *decimal() const { return m_decimal; }
    QComboBox *dataSet() const { return m_dataSet; }
    QLabel *summary() const { return m_summary; }

signals:
    // "Показать" pressed: the owner checks the choice, and closes the dialog
    // only when it was taken.
    void showAsked();
    // The separator or decimal mark was changed by the student.
    void layoutChanged();

private:
    void fill();

    LabSession &m_session;
    QLabel *m_summary;
    QTableWidget *m_table;
    QComboBox *m_time, *m_value, *m_kind, *m_units, *m_separator, *m_decimal, *m_dataSet;
    QLineEdit *m_shift;
    QCheckBox *m_maximum, *m_sort;
};
