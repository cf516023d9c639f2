#pragma once
// The teacher's files of a class set, as text: the students' links, the
// answer key and the Moodle questions. Every number is written so that it
// reads back to the same double; the same task and roster give the same
// bytes.

#include "tasklink.h"
#include "variants.h"

#include <string>
#include <vector>

// "id,name,<parameters...>,link", one row a student.
std::string linksCsv(const ClassTask &task, const std::vector<Student> &roster,
                     const std::vector<Variant> &variants, const std::string &base);

// "id,name,<key>,<key> tolerance,...": the asked values of each student's
// variant as the engine computes them, with their tolerances.
std::string keyCsv(const ClassTask &task, const std::vector<Student> &roster, const std::vector<Variant> &variants);

// The most dataset items Moodle keeps for one question.
constexpr size_t MoodleMaxItems = 100;

// Moodle XML (4.x), as Moodle's own exporter writes it: one "calculated"
// question per asked quantity. Its private datasets hold, as items numbered
// from 1, each distinct variant of the roster (at most MoodleMaxItems): the
// varied parameters and the engine's answer ("answer_T1"), so a quantity
// without a closed form is graded too. The question text shows the
// parameters and the student's link with them; the answer {answer_T1}
// carries the task's tolerance (relative or nominal).
std::string moodleXml(const ClassTask &task, const std::vector<Variant> &variants, const std::string &base);
