/*
 * Builds the messages that need a number or a fault kind filled in.
 */
#include "messages.h"

#include "numbertext.h"

std::string Messages::longAxisInBrowser(const std::string &axis, double points)
{
    // The cast drops any fraction of the bound before its digits are grouped.
    return "слишком длинная ось " + axis + " для браузера: больше " + groupedDigits((long long)points) + " точек";
}

std::string Messages::tooManyStepsInBrowser(int steps)
{
    return "слишком много шагов интегрирования для браузера: больше " + groupedDigits(steps);
}

std::string faultText(ArithmeticFault::Kind kind)
{
    switch (kind) {
    case ArithmeticFault::DivisionByZero:
        return "Деление на ноль при вычислении с плавающей точкой";
    case ArithmeticFault::InvalidOperation:
        return "Недопустимая операция при вычислении с плавающей точкой";
    // Any kind other than the two above gets the overflow text, so a newly added kind needs its
    // own case.
    default:
        return "Переполнение при вычислении с плавающей точкой";
    }
}
