#pragma once
// Where a case window's messages go: each face shows them its own way (a modal
// box on the desktop, standard error in talvin-plot), and tests record them.
// The call returns once the student has closed the box.

#include <string>
#include <vector>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // The error box: caption "Ошибка", one OK button.
    virtual void error(const std::string &text) = 0;
    // The default error box of an arithmetic fault: the application's title as
    // caption, the error icon, one OK button.
    virtual void fault(const std::string &text) = 0;
};

// Records every text in order; 'faults' holds those of the default error box.
class RecordingSink : public MessageSink {
public:
    void error(const std::string &text) override { texts.push_back(text); }
    void fault(const std::string &text) override
    {
        texts.push_back(text);
        faults.push_back(text);
    }

    std::vector<std::string> texts;
    std::vector<std::string> faults;
};
