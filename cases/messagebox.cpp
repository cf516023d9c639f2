/*
 * Routes both kinds of message through one current sink, which is the modal boxes until
 * setMessageSink installs another.
 */
#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class ModalSink : public MessageSink {
public:
    void error(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QStringLiteral("Ошибка"), text, QMessageBox::Ok);
    }
    void fault(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QApplication::applicationDisplayName(), text,
                              QMessageBox::Ok);
    }
};

ModalSink modalSink;
MessageSink *currentSink = &modalSink;

} // namespace

void RecordingSink::error(QWidget *, const QString &text)
{
    texts << text;
}

void RecordingSink::fault(QWidget *, const QString &text)
{
    // A fault goes into both lists, so texts keeps the full order of messages.
    texts << text;
    faults << text;
}

// The sink is not owned: the caller keeps it alive until another one replaces it.
MessageSink *setMessageSink(MessageSink *sink)
{
    MessageSink *previous = currentSink;
    currentSink = sink ? sink : &modalSink;
    return previous;
}

void MessageDlg(QWidget *parent, const QString &text)
{
    currentSink->error(parent, text);
}

void ShowFault(QWidget *parent, const QString &text)
{
    currentSink->fault(parent, text);
}
