#pragma once
// talvin-plot: one case window off screen, driven like a user who never keeps
// the focus: NAME=VALUE types a value into a parameter's edit and leaves it,
// COMMAND runs a menu command; then the window is written out as a picture and
// as data. See the README for the command line.

#include <QStringList>

// Runs the command line (without the program name); returns the exit status:
// 0 when the commands ran, 2 for a bad command line or an output that could
// not be written.
int runPlot(const QStringList &arguments);
