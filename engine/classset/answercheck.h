#pragma once
// The teacher's check: the students' answers against the key, each within
// the tolerance the key gives.

#include <string>
#include <vector>

enum class Mark { Right, Wrong, NoAnswer, NotANumber };

struct StudentMarks {
    std::string id;
    std::string name;
    std::vector<Mark> marks; // by the key's quantities
    int right() const;
};

struct MarkSheet {
    std::vector<std::string> keys; // the asked quantities, in the key's order
    std::vector<StudentMarks> students; // in the key's order
};

// Reads key.csv and the answers (an id column and one column per asked
// quantity, named by its key; a point or a comma in numbers). A student of
// the key without a row of answers has no answers. Throws TaskError naming
// the file and line: an answer of a student the key does not know, a key
// that cannot be read.
MarkSheet checkAnswers(const std::string &keyText, const std::string &answersText);

// "s01  Иванов Иван  T1 ✓  delta ✗  1/2", a line a student.
std::string marksText(const MarkSheet &sheet);
// "id,name,T1,delta,right,of": 1 or 0 for each answer.
std::string marksCsv(const MarkSheet &sheet);
