#pragma once
// The students' cards of a class set, a PDF to print and cut: eight cards a
// page (A4), each with the title, the student's name and id, the
// parameters, the questions with their tolerances, the link and its QR code.
// The same set gives the same bytes: no date or random id in the file.

#include "variants.h"

#include <QByteArray>

#include <string>
#include <vector>

QByteArray cardsPdf(const ClassTask &task, const std::vector<Student> &roster, const std::vector<Variant> &variants,
                    const std::string &base);
