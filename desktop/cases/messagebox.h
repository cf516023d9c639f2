#pragma once
// The message boxes of the desktop: every message of a case window's engine
// shown over that window, modally. Tests and tools put a sink of their own in
// the place of the boxes, for every window at once.
//
// - error: an error box with the caption "Ошибка" and one OK button;
// - fault: the default error box (the application's title as caption), for an
//   arithmetic fault that stopped a command.

#include "messagesink.h"

class QMessageBox;
class QString;
class QWidget;

// Replaces the boxes with sink for every window (null restores the boxes);
// returns the previous replacement.
MessageSink *setMessageSink(MessageSink *sink);

// A box of the error type over parent with one OK button, not yet shown. It
// has no minimise button, as the platform's own has none: a modal box gone
// to the task bar took its windows with it and left the program waiting for
// an answer nobody could give. A window manager that minimises it anyway
// gets it back at once.
QMessageBox *errorBox(QWidget *parent, const QString &caption, const QString &text);

// The messages of one window.
class WindowMessages : public MessageSink {
public:
    explicit WindowMessages(QWidget *parent) : m_parent(parent) {}
    void error(const std::string &text) override;
    void fault(const std::string &text) override;

private:
    QWidget *m_parent;
};
