#pragma once
// The message boxes of the desktop: every message of a case window's engine
// shown over that window, modally. Tests and tools put a sink of their own in
// the place of the boxes, for every window at once.
//
// - error: an error box with the caption "Ошибка" and one OK button;
// - fault: the default error box (the application's title as caption), for an
//   arithmetic fault that stopped a command.

#include "messagesink.h"

class QWidget;

// Replaces the boxes with sink for every window (null restores the boxes);
// returns the previous replacement.
MessageSink *setMessageSink(MessageSink *sink);

// The messages of one window.
class WindowMessages : public MessageSink {
public:
    explicit WindowMessages(QWidget *parent) : m_parent(parent) {}
    void error(const std::string &text) override;
    void fault(const std::string &text) override;

private:
    QWidget *m_parent;
};
