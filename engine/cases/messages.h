#pragma once
// Every text a case window shows in a box. M, K, D and om are Latin letters.

#include "checkedmath.h"

#include <string>

namespace Messages {
inline const std::string BadInput = "Неверный ввод параметров";
inline const std::string Redraw = "будет перерисовка";
inline const std::string BadM = "недопустимое значение M";
inline const std::string BadK = "недопустимое значение K";
inline const std::string BadOm = "недопустимое значение om";
// Case 5's damper: a mass of 0 or less, or a negative spring, makes the
// motion grow without bound (m and k are Latin letters).
inline const std::string BadDamperMass = "недопустимое значение m";
inline const std::string BadDamperStiffness = "недопустимое значение k";
// The sixth letter is a Latin p.
inline const std::string BadInitial = "Некорpектные начальные условия";
inline const std::string Overdamped = "D>=0";
// The work guards, so that no input can freeze the program.
inline const std::string LongTimeAxis = "слишком длинная ось времени: больше миллиона точек";
inline const std::string LongFrequencyAxis = "слишком длинная ось частот: больше миллиона точек";
inline const std::string TooManySteps = "слишком много шагов интегрирования";
// The page's smaller bounds: an axis ("времени", "частот") of more than
// 'points' steps, and more than 'steps' integration steps.
std::string longAxisInBrowser(const std::string &axis, double points);
std::string tooManyStepsInBrowser(int steps);
// A picture, data or a report that could not be saved; nothing else changes.
inline std::string cannotWrite(const std::string &path)
{
    return "Не удалось записать файл «" + path + "». Проверьте, что папка существует и доступна для записи.";
}
} // namespace Messages

// The text of the default error box for an arithmetic fault.
std::string faultText(ArithmeticFault::Kind kind);
