#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageSink *replacement = nullptr;
} // namespace

MessageSink *setMessageSink(MessageSink *sink)
{
    MessageSink *previous = replacement;
    replacement = sink;
    return previous;
}

void WindowMessages::error(const std::string &text)
{
    if (replacement)
        return replacement->error(text);
    QMessageBox::critical(m_parent, QStringLiteral("Ошибка"), QString::fromStdString(text),
                          QMessageBox::Ok);
}

void WindowMessages::fault(const std::string &text)
{
    if (replacement)
        return replacement->fault(text);
    QMessageBox::critical(m_parent, QApplication::applicationDisplayName(),
                          QString::fromStdString(text), QMessageBox::Ok);
}
