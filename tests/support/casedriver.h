#pragma once
// A case window's engine driven as a face would drive it, with no widgets and
// no application object: edits that are typed into, focused and left, menu
// commands, the messages recorded and the drawing calls of the views seen in
// world coordinates. Labels are painted as blocks.

#include "blocktextpainter.h"
#include "casewindow.h"
#include "graphrecorder.h"
#include "messages.h"
#include "parameters.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

inline QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

// One message, or none for an empty text: a row of a table of cases.
inline Texts textsOf(const QString &message)
{
    return message.isEmpty() ? Texts{} : Texts{message.toStdString()};
}

namespace QTest {
template <> inline char *toString(const Texts &texts)
{
    QString out = "{";
    for (const std::string &t : texts)
        out += (out.size() > 1 ? ", \"" : "\"") + QString::fromStdString(t) + "\"";
    return qstrdup((out + "}").toUtf8().constData());
}
} // namespace QTest

template <class Window>
struct CaseDriver : CaseFace {
    Window w;
    RecordingSink messages;
    GraphRecorder ops1;
    GraphRecorder ops2;
    BlockTextPainter text;
    std::map<int, std::string> typed;
    std::optional<int> focus;
    bool busy = false;

    CaseDriver()
    {
        w.setFace(this);
        w.setMessageSink(&messages);
        w.setTextPainter(&text);
        const auto views = w.views();
        views[0]->setObserver(&ops1);
        if (views.size() > 1)
            views[1]->setObserver(&ops2);
    }

    std::optional<EditText> activeEdit() const override
    {
        if (!focus)
            return std::nullopt;
        const auto it = typed.find(*focus);
        return EditText{*focus, it == typed.end() ? std::string() : it->second};
    }
    void showBusy(bool shown) override { busy = shown; }

    double field(int tag) { return *w.fieldOfTag(tag); }

    // Types text into the edit of a Tag, leaving the focus in it.
    void type(int tag, const std::string &t)
    {
        typed[tag] = t;
        focus = tag;
    }
    // Leaves the focused edit for a control that is no edit; a bad text gives
    // its message and the focus back.
    void leave()
    {
        if (focus && w.EditExit(*focus, typed[*focus]))
            focus.reset();
    }
    // Sets a parameter as a user would: type, then leave the edit.
    void set(int tag, const std::string &t)
    {
        type(tag, t);
        leave();
    }
    // Takes the focus off every edit, so a display re-reads nothing.
    void unfocus() { focus.reset(); }

    void display() { w.run(Command::View); }
    void clear() { w.run(Command::Clear); }
    void rescale() { w.run(Command::Mas); }

    // The colour of the first line drawn since the view was last cleared.
    TColor firstLineColor(const GraphRecorder &ops)
    {
        for (const GraphOp &op : ops.ops())
            if (op.kind == GraphOp::Line)
                return op.color;
        return 0xFFFFFFFF;
    }
};

// Types "NAME=VALUE" texts into their edits and leaves each, as the companion does.
template <class W>
void assign(CaseDriver<W> &d, const QStringList &assignments)
{
    for (const QString &a : assignments) {
        const QStringList nv = a.split('=');
        d.set(tagOfParameter(nv[0].toStdString()), nv[1].toStdString());
    }
}
