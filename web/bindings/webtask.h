// The task box of a student's link (&task=), as the page calls it: one task
// a page, opened once its case window has run the link's plot.
#pragma once

#include "taskbox.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

// {title, parameters, hideTheory, questions: [{key, name, tolerance}]}, or
// {message} for a bad or tampered task.
emscripten::val taskOpen(const std::string &code, const std::vector<std::string> &plotArguments);
// "✓", "✗", "не число" or "нет ответа"; never the value.
std::string taskCheck(int question, const std::string &answer);
// The open task of a case, or null: its journal hides what the task hides.
const TaskBox *openTask(int caseNumber);
// A student's variant of a task file as the companion draws it: "M=1 K=1.5
// b=0.1", or the task's error.
std::string classVariant(const std::string &taskText, const std::string &id);
