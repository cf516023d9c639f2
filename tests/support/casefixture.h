#pragma once
// A case window's face on the offscreen screen, with its messages recorded and
// the drawing calls of its engine's views seen in world coordinates.

#include "caseform.h"
#include "graphrecorder.h"
#include "messagebox.h"
#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The offscreen platform warns of what it cannot do (size hints, raising) on
// every shown window.
inline void quietOffscreenWarnings()
{
    static const QtMessageHandler original = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith(QLatin1String("This plugin does not support")))
                original(type, context, text);
        });
}

template <class Window>
struct CaseFixture {
    Window w;
    RecordingSink messages;
    MessageSink *previousSink;
    GraphRecorder ops1;
    GraphRecorder ops2;

    CaseFixture()
    {
        quietOffscreenWarnings();
        previousSink = setMessageSink(&messages);
        const auto views = w.engine().views();
        views[0]->setObserver(&ops1);
        if (views.size() > 1)
            views[1]->setObserver(&ops2);
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("the case window did not become active");
    }
    ~CaseFixture() { setMessageSink(previousSink); }

    QLineEdit *edit(int tag) { return w.editOfTag(tag); }
    double field(int tag) { return *w.engine().fieldOfTag(tag); }

    // Types text into the edit of a Tag, leaving the focus in it.
    void type(int tag, const QString &text)
    {
        QLineEdit *e = edit(tag);
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Leaves the focused edit with the tab key and lets its exit handler run.
    void tabOut()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // Sets a parameter as a user would: type, then leave the edit.
    void set(int tag, const QString &text)
    {
        type(tag, text);
        tabOut();
    }
    // Takes the focus off every edit, so a display re-reads nothing.
    void unfocus()
    {
        if (QWidget *f = w.focusWidget())
            f->clearFocus();
    }

    void display() { w.viewAction()->trigger(); }
    void clear() { w.clearAction()->trigger(); }
    void rescale() { w.masAction()->trigger(); }
};

using Texts = std::vector<std::string>;
