#pragma once
// talvin-plot's class-set commands:
//   talvin-plot variants TASK --roster ROSTER --out DIR [--url BASE]
//     writes DIR/links.csv, DIR/key.csv, DIR/moodle.xml and DIR/cards.pdf;
//   talvin-plot check KEY ANSWERS [--out FILE]
//     prints each student's marks and writes them (beside ANSWERS as
//     marks.csv unless FILE is given).
// Exit status 0 when done, 2 with a message on a bad command line, an
// unreadable or wrong file, or a file that cannot be written.

#include <QStringList>

// Whether the arguments name one of these commands.
bool isClassSetCommand(const QStringList &arguments);
int runClassSet(const QStringList &arguments);
