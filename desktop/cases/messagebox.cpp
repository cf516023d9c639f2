/*
 * Shows the messages of a case window as modal error boxes, or hands them to a replacement sink
 * when one is set. WindowMessages checks for the replacement at each message, so a change takes
 * effect at once, even for windows that already exist.
 */
#include "messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <memory>

namespace {

// Shared by all windows and not owned here: the sink must stay alive until it is replaced or reset
// to null.
MessageSink *replacement = nullptr;

class ErrorBox : public QMessageBox {
public:
    ErrorBox(QWidget *parent, const QString &caption, const QString &text)
        : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent,
                      // A title and a close button only: no system menu, whose
                      // window manager entries include "minimise".
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        // Queued, so the box is restored after the current state change has been handled, not in
        // the middle of it. Having the box as context drops the call if the box is destroyed
        // first.
        if (event->type() == QEvent::WindowStateChange && isMinimized())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    showNormal();
                    raise();
                    activateWindow();
                },
                Qt::QueuedConnection);
    }
};

void showModally(QWidget *parent, const QString &caption, const std::string &text)
{
    // exec() blocks until the student answers, and the pointer then frees the box.
    const std::unique_ptr<QMessageBox> box(errorBox(parent, caption, QString::fromStdString(text)));
    box->exec();
}

} // namespace

MessageSink *setMessageSink(MessageSink *sink)
{
    // Returning the earlier sink lets a caller put it back afterwards, so replacements can be
    // nested.
    MessageSink *previous = replacement;
    replacement = sink;
    return previous;
}

QMessageBox *errorBox(QWidget *parent, const QString &caption, const QString &text)
{
    return new ErrorBox(parent, caption, text);
}

void WindowMessages::error(const std::string &text)
{
    if (replacement)
        return replacement->error(text);
    showModally(m_parent, QStringLiteral("Ошибка"), text);
}

void WindowMessages::fault(const std::string &text)
{
    if (replacement)
        return replacement->fault(text);
    // Differs from error() only in its caption, the application's display name.
    showModally(m_parent, QApplication::applicationDisplayName(), text);
}
