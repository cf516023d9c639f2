/*
 * Previews a measurement that the lab session has already read and collects how it should be used.
 * fill() copies the session's table and preview into the controls. A change of separator, decimal
 * mark or data set is signalled to the owner, which calls readAgain() to reread the text and fill
 * the dialog anew. The show button is only signalled too: the owner asks for choice() and accepts
 * the dialog itself.
 */
#include "labdatadialog.h"

#include "numbertext.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }

// The order matters: the combo boxes are filled from these lists, and readAgain() uses the
// selected index to look up the value here. With the list below, index 1 means a decimal comma.
const std::vector<Separator> Separators{Separator::Comma, Separator::Semicolon, Separator::Tab, Separator::Spaces};
const std::vector<DecimalMark> Marks{DecimalMark::Point, DecimalMark::Comma};

} // namespace

LabDataDialog::LabDataDialog(LabSession &session, const PreviewCaptions &captions, QWidget *parent)
    : QDialog(parent), m_session(session), m_summary(new QLabel(this)), m_table(new QTableWidget(this)),
      m_time(new QComboBox(this)), m_value(new QComboBox(this)), m_kind(new QComboBox(this)),
      m_units(new QComboBox(this)), m_separator(new QComboBox(this)), m_decimal(new QComboBox(this)),
      m_dataSet(new QComboBox(this)), m_shift(new QLineEdit(QStringLiteral("0"), this)),
      m_maximum(new QCheckBox(qs(captions.toMaximum), this)), m_sort(new QCheckBox(qs(captions.sort), this))
{
    setWindowTitle(QStringLiteral("Данные опыта: ") + qs(session.table().format));
    // The dialog frees itself on closing, so the owner must hold it through a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    m_summary->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    for (Separator s : Separators)
        m_separator->addItem(qs(separatorName(s)));
    for (DecimalMark m : Marks)
        m_decimal->addItem(qs(decimalMarkName(m)));
    for (const std::string &k : kindNames())
        m_kind->addItem(qs(k));
    for (const UnitChoice &u : unitChoices())
        m_units->addItem(qs(u.name));

    auto *form = new QFormLayout;
    form->addRow(qs(captions.separator), m_separator);
    form->addRow(qs(captions.decimal), m_decimal);
    form->addRow(qs(captions.dataSet), m_dataSet);
    form->addRow(qs(captions.argument), m_time);
    form->addRow(qs(captions.value), m_value);
    form->addRow(qs(captions.kind), m_kind);
    form->addRow(qs(captions.units), m_units);
    form->addRow(qs(captions.release), m_shift);
    form->addRow(QString(), m_maximum);
    form->addRow(QString(), m_sort);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(qs(captions.show), QDialogButtonBox::AcceptRole)->setObjectName("showData");
    buttons->addButton(qs(captions.cancel), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Connected to the signal and not to QDialog::accept, so pressing the button does not close
    // the dialog before the choice has been checked.
    connect(buttons, &QDialogButtonBox::accepted, this, &LabDataDialog::showAsked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The shift is greyed out while the first maximum is to be used, as choice() then ignores it.
    connect(m_maximum, &QCheckBox::toggled, m_shift, &QWidget::setDisabled);
    // 'activated' is sent only when the student picks an entry, not when code sets the index. With
    // 'currentIndexChanged', fill() would set off another reading.
    for (QComboBox *box : {m_separator, m_decimal, m_dataSet})
        connect(box, &QComboBox::activated, this, &LabDataDialog::layoutChanged);
    fill();
    resize(560, 520);
}

// Runs once from the constructor and again after each successful reread, so everything that
// depends on the reading is cleared before it is filled. The kind, units, shift and check boxes
// are not touched and keep the student's settings.
void LabDataDialog::fill()
{
    const LabTable &table = m_session.table();
    const DataPreview preview = m_session.preview();
    m_summary->setText(qs(preview.summary));
    m_table->clear();
    m_table->setColumnCount(int(preview.headers.size()));
    m_table->setRowCount(int(preview.rows.size()));
    QStringList headers;
    for (const std::string &h : preview.headers)
        headers << qs(h);
    m_table->setHorizontalHeaderLabels(headers);
    for (size_t r = 0; r < preview.rows.size(); ++r)
        for (size_t c = 0; c < preview.rows[r].size(); ++c)
            m_table->setItem(int(r), int(c), new QTableWidgetItem(qs(preview.rows[r][c])));
    m_table->resizeColumnsToContents();
    // The indexes are read before the boxes are cleared. On the first fill both are -1, which
    // gives 0 and 1: time in the first column, the value in the second.
    const int time = std::max(0, m_time->currentIndex()), value = std::max(1, m_value->currentIndex());
    m_time->clear();
    m_value->clear();
    m_time->addItems(headers);
    m_value->addItems(headers);
    // A reread may give fewer columns, so the kept index is limited to the last one: index 3 with
    // two headers becomes 1. With no headers it becomes -1, no selection.
    m_time->setCurrentIndex(std::min(time, int(headers.size()) - 1));
    m_value->setCurrentIndex(std::min(value, int(headers.size()) - 1));
    // Set from the table, so the boxes show the separator and mark the session actually used.
    m_separator->setCurrentIndex(int(std::find(Separators.begin(), Separators.end(), table.separator) - Separators.begin()));
    m_decimal->setCurrentIndex(table.decimal == DecimalMark::Point ? 0 : 1);
    m_dataSet->clear();
    for (const std::string &d : preview.dataSets)
        m_dataSet->addItem(qs(d));
    m_dataSet->setCurrentIndex(table.dataSet);
    // With a single data set there is nothing to choose.
    m_dataSet->setEnabled(preview.dataSets.size() > 1);
}

std::optional<std::string> LabDataDialog::readAgain()
{
    ReadChoice read;
    read.separator = Separators[size_t(m_separator->currentIndex())];
    read.decimal = Marks[size_t(m_decimal->currentIndex())];
    // An empty box has index -1, which is read as the first data set.
    read.dataSet = std::max(0, m_dataSet->currentIndex());
    // On a refusal the controls are not refilled: the preview still shows the earlier rows, while
    // the boxes keep the student's new selection.
    if (const auto refusal = m_session.reread(read))
        return refusal;
    fill();
    return std::nullopt;
}

std::optional<SeriesChoice> LabDataDialog::choice() const
{
    SeriesChoice c;
    // Columns are passed on as text counted from 1, so the first entry, index 0, becomes "1".
    c.time = std::to_string(m_time->currentIndex() + 1);
    c.value = std::to_string(m_value->currentIndex() + 1);
    // Depends on kindNames() listing position first; any other entry is taken as acceleration.
    c.kind = m_kind->currentIndex() == 0 ? MeasuredKind::Position : MeasuredKind::Acceleration;
    // Uses the index directly, so the units box must keep the order of unitChoices() in which it
    // was filled.
    c.scale = unitChoices()[size_t(m_units->currentIndex())].scale;
    c.toFirstMaximum = m_maximum->isChecked();
    c.sortByTime = m_sort->isChecked();
    // The shift is parsed only when it will be used, so unreadable text in the disabled field does
    // not block the choice.
    if (!c.toFirstMaximum) {
        const auto shift = parseNumber(m_shift->text().toStdString());
        if (!shift)
            return std::nullopt;
        c.shift = *shift;
    }
    return c;
}
