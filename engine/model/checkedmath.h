#pragma once
// Arithmetic that reports a fault instead of producing an infinity or a NaN.
//
// A division by zero, an invalid operation (the root of a negative number, 0/0)
// or an overflow throws ArithmeticFault at the operation where it happens, so the
// command that runs it stops there and nothing non-finite is ever drawn.

#include <stdexcept>

class ArithmeticFault : public std::runtime_error {
public:
    enum Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit ArithmeticFault(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// a / b; a zero b is a division by zero (0/0 an invalid operation).
long double quotient(long double a, long double b);

// The square root; a negative argument is an invalid operation.
long double root(long double x);

// x stored as a double: an infinity or a value beyond the double range is an
// overflow, a NaN an invalid operation.
double toDouble(long double x);
