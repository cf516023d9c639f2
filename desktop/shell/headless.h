#pragma once
// The command-line tools run a Qt application without a screen: off screen
// unless the environment says otherwise, and standard error carries only
// Qt's critical notes, under the tool's name (its notes about the
// environment are no concern of a user of the tool).

// Call before the QApplication is made; 'program' must outlive the tool.
void prepareHeadless(const char *program);
