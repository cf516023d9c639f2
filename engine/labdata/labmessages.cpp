/*
 * Composes the texts shown when a measurement cannot be read or its parameters cannot be fitted.
 * The functions only build strings from what they are given: the checks, limits and thresholds
 * belong to the callers, so a rule changed there may need its wording changed here. Small helpers
 * keep the naming of a cell, a size and a count of data sets alike across messages.
 */
#include "labmessages.h"

#include "numbertext.h"

namespace LabMessages {

namespace {

std::string where(int line, int column, const std::string &columnName)
{
    // Line and column are printed as passed, so callers supply numbers as the reader of the
    // message would count them.
    return "строка " + std::to_string(line) + ", столбец " + std::to_string(column) + " («" + columnName + "»)";
}

std::string megabytes(std::uint64_t bytes)
{
    // A megabyte is 2^20 bytes here: 1572864 bytes give 1.5.
    return formatNumber("%.1f", double(bytes) / double(1 << 20)) + " МБ";
}

// The count of data sets with its noun agreeing: 1 набор, 3 набора, 5 наборов, 21 набор.
std::string dataSets(int count)
{
    // The last digit picks the noun, except that 11 to 14 take the third form whatever their last
    // digit: 22 gives "набора", but 12 and 111 give "наборов".
    const int last = count % 10, lastTwo = count % 100;
    const bool teens = lastTwo >= 11 && lastTwo <= 14;
    const char *noun = last == 1 && !teens ? "набор" : last >= 2 && last <= 4 && !teens ? "набора" : "наборов";
    return std::to_string(count) + " " + noun + " данных";
}

} // namespace

std::string cannotRead(const std::string &path)
{
    return "Файл «" + path + "» не открыт: его нет или его нельзя прочитать.";
}

std::string tooLarge(std::uint64_t bytes, std::uint64_t limit)
{
    // The limit is shifted down to whole megabytes, so a limit that is not a multiple of 2^20
    // shows rounded down. The row estimate is fixed text and does not follow the limit.
    return "Файл не прочитан: в нём " + megabytes(bytes) + ", а данные опыта берутся из файлов до " +
           std::to_string(limit >> 20) + " МБ (около двух миллионов строк).";
}

std::string empty() { return "Файл пуст: в нём нет ни одной строки данных."; }

std::string binary(int line)
{
    return "Файл не текстовый: в строке " + std::to_string(line) +
           " двоичные данные. Сохраните измерения как CSV или текст с разделителями.";
}

std::string noNumbers()
{
    // Names all four values of Separator; a new separator has to be added to this sentence too.
    return "В файле нет числовых столбцов: ни одна строка не читается как числа, разделённые запятой, точкой с "
           "запятой, табуляцией или пробелами.";
}

std::string oneColumn(int line)
{
    return "В файле один числовой столбец (строка " + std::to_string(line) +
           "): нужны хотя бы два, время и измеренная величина.";
}

std::string tooFewRows(int rows)
{
    // Two noun forms are enough, because fewer than two rows means 0 or 1: "0 строк", "1 строка".
    return "В файле " + std::to_string(rows) + (rows == 1 ? " строка" : " строк") +
           " данных: для графика нужны хотя бы две.";
}

std::string notANumber(int line, int column, const std::string &columnName, const std::string &cell)
{
    return "Не число: " + where(line, column, columnName) + ": «" + cell + "».";
}

std::string infinite(int line, int column, const std::string &columnName, const std::string &cell)
{
    return "Бесконечное или слишком большое значение: " + where(line, column, columnName) + ": «" + cell + "».";
}

std::string ragged(int line, int fields, int columns)
{
    // The counts stand after their nouns, so the genitive plural fits any number and no agreement
    // is needed as in dataSets.
    return "Строка " + std::to_string(line) + ": значений " + std::to_string(fields) + ", а столбцов " +
           std::to_string(columns) + ".";
}

std::string noSuchColumn(const std::string &asked)
{
    return "В файле нет столбца «" + asked + "»: укажите его название из заголовка или номер, начиная с 1.";
}

std::string sameColumns(const std::string &name)
{
    return "Время и измеренная величина взяты из одного столбца («" + name + "»): выберите разные.";
}

std::string timeNotIncreasing(int line, double t, int previousLine, double previous)
{
    // The offending line comes first and the earlier one second, each with its own time to six
    // significant digits.
    return "Время не возрастает: в строке " + std::to_string(line) + " t = " + formatNumber("%.6g", t) +
           ", а в строке " + std::to_string(previousLine) + " было " + formatNumber("%.6g", previous) +
           ". Упорядочьте строки по времени или выберите другой столбец.";
}

std::string timeRepeated(int line, int previousLine, double t)
{
    // Here the earlier line is printed first, though it is the second parameter.
    return "Время повторяется: t = " + formatNumber("%.6g", t) + " в строках " + std::to_string(previousLine) +
           " и " + std::to_string(line) + ".";
}

std::string noValues(const std::string &columnName)
{
    return "В столбце «" + columnName + "» меньше двух значений: остальные пусты или NaN.";
}

std::string badScale() { return "Масштаб единиц должен быть положительным числом."; }

std::string badShift(const std::string &text)
{
    return "Момент отпускания — число секунд, например 1.25, а не «" + text + "».";
}

std::string noDataSet(int asked, int count)
{
    // asked already counts from 1; readSource adds the one. Asking for set 6 of 3 reads "В файле 3
    // набора данных, набора 6 нет."
    return "В файле " + dataSets(count) + ", набора " + std::to_string(asked) + " нет.";
}

std::string noZipData() { return "В архиве нет файлов CSV с данными."; }

// Serves two refusals in labarchive.cpp: the reader could not list the entries, or the face gave
// no reader at all.
std::string badArchive() { return "Архив ZIP не читается: он повреждён или не закончен."; }

std::string badArchiveEntry(const std::string &entry)
{
    return "Файл «" + entry + "» в архиве не распаковывается: он повреждён или сжат неизвестным способом.";
}

std::string inArchive(const std::string &dataSet, const std::string &message)
{
    // Wraps a complete message, its full stop included, so nothing is added after it.
    return "Набор «" + dataSet + "» из архива: " + message;
}

std::string fitTooFewPoints(int points, int needed)
{
    return "Параметры не подобраны: точек " + std::to_string(points) + ", а нужно хотя бы " +
           std::to_string(needed) + ".";
}

std::string fitNoOscillation()
{
    // The one and a half periods are written out in the text, so they must be kept equal to the
    // threshold of the check that reports this.
    return "Параметры не подобраны: в данных не видно колебаний (меньше полутора периодов или нет смены знака).";
}

std::string fitNotConverged()
{
    return "Параметры не подобраны: подбор не сошёлся, модель не описывает эти данные.";
}

std::string fitUncertain(const std::string &name, const std::string &value, const std::string &sigma)
{
    // value and sigma arrive as finished text, which leaves their rounding and units to the
    // caller; name is used twice and must read well in both places.
    return "Параметры не подобраны: погрешность " + name + " (± " + sigma + ") больше самого значения (" + value +
           "). Данные не определяют " + name + ".";
}

std::string fitBadMass() { return "Параметры не подобраны: масса груза M должна быть положительной."; }

// The wording asks for a nonzero amplitude, not a positive one, unlike the mass above.
std::string fitNoForce() { return "Параметры не подобраны: амплитуда силы F должна быть отличной от нуля."; }

std::string fitBadResponse(int line)
{
    // The two conditions differ at zero: an amplitude of zero is refused, a frequency of zero is
    // not.
    return "Параметры не подобраны: в строке " + std::to_string(line) +
           " амплитуда не больше нуля или частота меньше нуля; в таблице отклика амплитуды положительны.";
}

std::string fitNoData() { return "Параметры не подобраны: сначала откройте данные опыта."; }

std::string fitNothingFree()
{
    // Answers the state in which every check box offered from fitOffers is cleared, so it tells
    // the student to tick one.
    return "Параметры не подобраны: все параметры закреплены. Отметьте хотя бы один параметр для подбора.";
}

std::string fitCaseWithoutModel(int caseNumber)
{
    return "В случае " + std::to_string(caseNumber) + " параметры по данным опыта не подбираются.";
}

} // namespace LabMessages
