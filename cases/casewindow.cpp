/*
 * Gives the case windows their common menu, parameter edits and input checks. bindEdit links an
 * edit to a double through its tag; text reaches that field when the focus moves to another
 * control of the window, or through CommitActiveEdit at the start of a display. Menu commands and
 * edit exits both run through runCommand, which turns an arithmetic fault into a message. The
 * checks report the problem themselves, so a caller only has to return on false.
 */
#include "casewindow.h"

#include "checkedmath.h"
#include "fonts.h"
#include "messagebox.h"
#include "numbertext.h"
#include "windowplacement.h"
#include "workguard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>

#include <cmath>

CaseWindow::CaseWindow(QWidget *parent) : QMainWindow(parent)
{
    // The windows are laid out for a 13-pixel system font; the platform picks
    // its stand-in where no font of that name is installed.
    installFontStandIns();
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    setFont(font);
    buildMenu();
}

void CaseWindow::buildMenu()
{
    m_graphMenu = menuBar()->addMenu(QStringLiteral("Графики"));
    m_graphMenu->setObjectName(QStringLiteral("N1"));
    m_clear = m_graphMenu->addAction(QStringLiteral("Очистить"));
    m_clear->setObjectName(QStringLiteral("clear"));
    m_mas = m_graphMenu->addAction(QStringLiteral("Перемасштабировать"));
    m_mas->setObjectName(QStringLiteral("mas"));
    m_separator = m_graphMenu->addSeparator();
    m_view = m_graphMenu->addAction(QStringLiteral("Отобразить"));
    m_view->setObjectName(QStringLiteral("view"));
    // "Рассказать" has no entries and no command.
    menuBar()->addAction(QStringLiteral("Рассказать"))->setObjectName(QStringLiteral("help"));

    // The virtual commands are reached on a trigger, not during this constructor, when the derived
    // overrides are not yet in place.
    connect(m_clear, &QAction::triggered, this, [this] { runCommand([this] { clearClick(); }); });
    connect(m_mas, &QAction::triggered, this, [this] { runCommand([this] { masClick(); }); });
    connect(m_view, &QAction::triggered, this, [this] { runCommand([this] { viewClick(); }); });
}

void CaseWindow::placeWindow(int left, int top, int outerWidth, int outerHeight)
{
    ::placeWindow(this, left, top, outerWidth, outerHeight, menuBar()->sizeHint().height());
}

void CaseWindow::runCommand(const std::function<void()> &command)
{
    // Only ArithmeticFault is caught; other exceptions pass on, and whatever the command changed
    // before the fault stays changed.
    try {
        command();
    } catch (const ArithmeticFault &fault) {
        ShowFault(this, faultText(fault.kind()));
    }
}

QString faultText(int kind)
{
    switch (kind) {
    case ArithmeticFault::DivisionByZero:
        return QStringLiteral("Деление на ноль при вычислении с плавающей точкой");
    case ArithmeticFault::InvalidOperation:
        return QStringLiteral("Недопустимая операция при вычислении с плавающей точкой");
    // Overflow and any kind not listed above share this text.
    default:
        return QStringLiteral("Переполнение при вычислении с плавающей точкой");
    }
}

void CaseWindow::bindEdit(QLineEdit *edit, double &field)
{
    const int tag = edit->property("tag").toInt();
    // A repeated tag replaces the earlier entry, and an edit without the property gets tag 0, so
    // tags must be unique within a window. The field is kept by address and must live as long as
    // the binding.
    m_parameters[tag] = Parameter{edit, &field};
    edit->installEventFilter(this);
}

QLineEdit *CaseWindow::editOfTag(int tag) const
{
    const auto it = m_parameters.find(tag);
    return it == m_parameters.end() ? nullptr : it->second.edit;
}

const double *CaseWindow::fieldOfTag(int tag) const
{
    const auto it = m_parameters.find(tag);
    return it == m_parameters.end() ? nullptr : it->second.field;
}

bool CaseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving an edit for another control of this window is an exit; opening a
    // menu or switching to another window is not.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const QWidget *next = QApplication::focusWidget();
        // With no focused widget at all, next is null, and that does not count as an exit either.
        const bool exit = reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
                          reason != Qt::ActiveWindowFocusReason && next && next->window() == this;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (exit && edit) {
            // Handled after the focus change has finished, so the message box and
            // the focus given back never interleave with it.
            QMetaObject::invokeMethod(
                this, [this, edit] { runCommand([this, edit] { EditExit(edit); }); },
                Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CaseWindow::EditExit(QLineEdit *edit)
{
    const int tag = edit->property("tag").toInt();
    const auto it = m_parameters.find(tag);
    if (it == m_parameters.end())
        return;
    // The field changes only on a successful parse; otherwise it keeps its former value while the
    // edit shows the rejected text.
    if (const auto value = parseNumber(edit->text().toStdString())) {
        *it->second.field = *value;
        return;
    }
    MessageDlg(this, Messages::BadInput);
    edit->setFocus();
}

bool CaseWindow::GetValue(double &field, QLineEdit *edit)
{
    const auto value = parseNumber(edit->text().toStdString());
    if (!value) {
        MessageDlg(this, Messages::BadInput);
        return false;
    }
    field = *value;
    return true;
}

// Opening a menu is not an exit, so without this a command would run with the value from before
// the last typing.
bool CaseWindow::CommitActiveEdit()
{
    const auto *edit = qobject_cast<QLineEdit *>(focusWidget());
    if (!edit)
        return true;
    const auto it = m_parameters.find(edit->property("tag").toInt());
    // An unbound line edit may carry a tag in use, or default to 0, so the pointer is compared as
    // well.
    if (it == m_parameters.end() || it->second.edit != edit)
        return true;
    return GetValue(*it->second.field, it->second.edit);
}

bool CaseWindow::checkMass(double M)
{
    // Zero is refused and 3 is accepted; NaN fails the comparison and is refused too.
    if (M > 0 && M <= 3)
        return true;
    MessageDlg(this, Messages::BadM);
    return false;
}

bool CaseWindow::checkStiffness(double K)
{
    if (K > 0)
        return true;
    MessageDlg(this, Messages::BadK);
    return false;
}

bool CaseWindow::checkFrequency(double om)
{
    if (om > 0)
        return true;
    MessageDlg(this, Messages::BadOm);
    return false;
}

bool CaseWindow::checkInitialConditions(double x0, double xx0)
{
    if (x0 != 0 || xx0 != 0)
        return true;
    MessageDlg(this, Messages::BadInitial);
    return false;
}

bool CaseWindow::checkUnderdamped(double h, double omega0)
{
    // The sign of h is ignored, so negative damping passes when small enough; |h| equal to omega0
    // is refused.
    if (std::fabs(h) < omega0)
        return true;
    MessageDlg(this, Messages::Overdamped);
    return false;
}

bool CaseWindow::checkTimeSteps(double span)
{
    if (fitsStepBudget(span, DisplayStep))
        return true;
    // The message names n because the time span is n periods long and grows with it.
    MessageDlg(this, Messages::BadN);
    return false;
}

bool CaseWindow::checkFrequencySteps(double span)
{
    if (fitsStepBudget(span, DisplayStep))
        return true;
    MessageDlg(this, Messages::BadK);
    return false;
}
