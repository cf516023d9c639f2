#pragma once
// The windows' messages counted, neither shown nor kept: a benchmark runs
// thousands of displays.

#include "messagebox.h"

class CountingSink : public MessageSink {
public:
    void error(const std::string &) override { ++count; }
    void fault(const std::string &) override { ++count; }
    long long count = 0;
};
