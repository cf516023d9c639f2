#include "messages.h"

std::string faultText(ArithmeticFault::Kind kind)
{
    switch (kind) {
    case ArithmeticFault::DivisionByZero:
        return "Деление на ноль при вычислении с плавающей точкой";
    case ArithmeticFault::InvalidOperation:
        return "Недопустимая операция при вычислении с плавающей точкой";
    default:
        return "Переполнение при вычислении с плавающей точкой";
    }
}
