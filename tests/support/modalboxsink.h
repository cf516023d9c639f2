#pragma once
// Messages recorded as a modal box moves the focus, without a modal box: the
// box takes the activation from the window while it is open, the events that
// wait meanwhile run (the box's own event loop: queued exits too, which open
// boxes of their own), and closing it activates the window again, whose focus
// returns to the widget that had it.

#include "messagesink.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class ModalBoxSink : public RecordingSink {
public:
    // reactivated: whether the window is active again before the box's call
    // returns; if not, its activation arrives with the events that follow.
    // Past 'limit' boxes a message is only recorded: an endless chain of
    // boxes is seen as more boxes than that, not as a test that never ends.
    ModalBoxSink(QWidget *window, bool reactivated, size_t limit = 12)
        : m_window(window), m_reactivated(reactivated), m_limit(limit)
    {
    }

    void error(const std::string &text) override
    {
        RecordingSink::error(text);
        open();
    }
    void fault(const std::string &text) override
    {
        RecordingSink::fault(text);
        open();
    }

private:
    void open()
    {
        if (texts.size() > m_limit)
            return;
        QWidget box(m_window, Qt::Dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &box);
        (new QVBoxLayout(&box))->addWidget(ok);
        box.show();
        box.activateWindow();
        if (QTest::qWaitForWindowActive(&box))
            ok->setFocus();
        QCoreApplication::processEvents();
        box.hide();
        m_window->activateWindow();
        if (m_reactivated && !QTest::qWaitForWindowActive(m_window))
            qWarning("the window did not become active again");
    }

    QWidget *m_window;
    bool m_reactivated;
    size_t m_limit;
};
