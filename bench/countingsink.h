#pragma once
// The windows' messages counted, neither shown nor kept: a benchmark runs
// thousands of displays.

#include "messagebox.h"

class CountingSink : public MessageSink {
public:
    void error(QWidget *, const QString &) override { ++count; }
    void fault(QWidget *, const QString &) override { ++count; }
    long long count = 0;
};
