#pragma once
// A student's variant of a task, the same on every machine and in every
// build: no standard library distribution, whose results differ between
// libraries, only this generator.
//
//   seed  = FNV-1a 64 over the UTF-8 bytes of title, a line feed (0x0A), id
//           (offset basis 0xcbf29ce484222325, prime 0x100000001b3);
//   draw  = SplitMix64's first output from that seed: z = seed + 0x9e3779b97f4a7c15,
//           z = (z ^ z>>30)·0xbf58476d1ce4e5b9, z = (z ^ z>>27)·0x94d049bb133111eb,
//           z ^ z>>31;
//   start = draw mod (the number of variants in the grid).
//
// Index i of the grid names one value of every varied parameter in mixed
// radix, the last "vary" line turning fastest. From 'start' the variants are
// tried in turn, start, start + 1, ... (after the last, the first): the first
// one the window accepts and that no earlier student of the roster holds is
// the student's; when every accepted variant is held, the first accepted one.

#include "taskfile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

std::uint64_t fnv1a64(const std::string &bytes);
std::uint64_t splitMix64(std::uint64_t seed);
// The grid index the student's search starts from.
std::int64_t startIndex(const ClassTask &task, const std::string &id);

// The parameter texts of grid index i: the fixed ones, then the varied, in
// the task's order (name, text).
std::vector<std::pair<std::string, std::string>> parametersAt(const ClassTask &task, std::int64_t index);

// A variant the window accepted: its parameters and the asked values.
struct Variant {
    std::int64_t index = 0;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::vector<double> answers; // by the task's asked quantities
    std::vector<std::string> names; // their names in the journal: "Период T1"
};

// The asked values of a variant given by its parameters, run as the
// student's link runs it, read from the journal: the theory's value, or the
// measured one where the theory has none. Instead a refusal: the window's
// message, or an asked quantity that cannot be measured on the curve or
// differs there from its theory by more than its tolerance (a student who
// measures and one who computes must both be right).
struct AskedValues {
    std::string refusal;
    std::vector<double> values;
    std::vector<std::string> names;
};
AskedValues askedValues(int caseNumber, const std::vector<std::pair<std::string, std::string>> &parameters,
                        const std::vector<AskedQuantity> &asked);

// Grid index i evaluated: the variant, or the refusal's text.
struct Evaluation {
    std::optional<Variant> variant;
    std::string refusal;
};
Evaluation evaluateVariant(const ClassTask &task, std::int64_t index);

struct Student {
    std::string id;
    std::string name;
};

// Every student's variant, in the roster's order. Throws TaskError when no
// variant of the grid is accepted, with the first refusal as an example.
std::vector<Variant> assignVariants(const ClassTask &task, const std::vector<Student> &roster);
// The one student's variant as if alone on the roster (the page, a test).
Variant variantOf(const ClassTask &task, const std::string &id);
