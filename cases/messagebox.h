#pragma once
// The two message boxes of the program, behind a replaceable sink so that tests
// and tools record the texts instead of opening a modal box.
//
// - MessageDlg: an error box with the caption "Ошибка" and one OK button, for
//   every message of the case windows.
// - ShowFault: the default error box (the application's title as caption), for
//   an arithmetic fault that stopped a command.

#include <QString>
#include <QStringList>

class QWidget;

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void error(QWidget *parent, const QString &text) = 0;
    virtual void fault(QWidget *parent, const QString &text) = 0;
};

// Records every text in order; 'faults' holds those of the default error box.
class RecordingSink : public MessageSink {
public:
    void error(QWidget *parent, const QString &text) override;
    void fault(QWidget *parent, const QString &text) override;

    QStringList texts;
    QStringList faults;
};

// Replaces the sink (null restores the modal boxes); returns the previous one.
MessageSink *setMessageSink(MessageSink *sink);

void MessageDlg(QWidget *parent, const QString &text);
void ShowFault(QWidget *parent, const QString &text);
