#pragma once
// A teacher's task file: the case, the parameters fixed for every student and
// those drawn on a grid, the quantities asked with their tolerances. UTF-8
// text, one statement a line, '#' starting a comment line:
//
//   title = Лабораторная 2: затухающие колебания
//   case = 2
//   fix M = 1
//   vary K = 1 .. 4 step 0.5
//   ask T1 tolerance 2%
//   ask delta tolerance 0.01
//   hide theory
//
// Every error names its line, in Russian.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct TaskError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A tolerance: a fraction of the value ("2%": 0.02) or an absolute one.
struct Tolerance {
    double amount = 0;
    bool relative = true;
    std::string text; // "2%" or "0.01", as the task file writes it
    bool accepts(double answer, double value) const;
};

// A parameter's text as typed into its edit.
struct FixedParameter {
    std::string name;
    std::string text;
};

// The values min, min + step, ... up to max, exact in decimal: the i-th is
// (first + i·step) / 10^decimals, integers counted exactly.
struct VariedParameter {
    std::string name;
    std::int64_t first = 0;
    std::int64_t step = 1;
    std::int64_t count = 1;
    int decimals = 0;
    // The i-th value's shortest text ("0.15", "2").
    std::string textAt(std::int64_t i) const;
};

struct AskedQuantity {
    std::string key; // the journal's key: "T1", "delta", ...
    Tolerance tolerance;
};

struct ClassTask {
    std::string title;
    int caseNumber = 0;
    std::vector<FixedParameter> fixed;
    std::vector<VariedParameter> varied;
    std::vector<AskedQuantity> asked;
    bool hideTheory = false;

    // How many variants the grid holds: the product of the varied counts.
    std::int64_t gridSize() const;
};

// The most variants a task's grid may hold: every one may have to be tried.
constexpr std::int64_t MaxGridSize = 100'000;

// Reads a task file; throws TaskError ("строка 5: неизвестная величина "T2"; …").
ClassTask parseTaskFile(const std::string &text);

// The quantities the journal of a case can give, by their keys.
std::vector<std::string> journalKeys(int caseNumber);
