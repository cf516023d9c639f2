#pragma once
// What the preview of a measurement shows, the same in every face: how the
// file was read (format, separator, decimal mark, rows), the columns with
// their units and the first rows as read, so a wrong decimal mark shows at once.

#include "labtable.h"

#include <string>
#include <vector>

struct DataPreview {
    std::string summary;              // "Формат: CSV · разделитель: … · десятичный знак: … · строк: 2 001"
    std::vector<std::string> headers; // "Time (s)" (and "[s]" from a units line)
    std::vector<std::vector<std::string>> rows; // the first rows, each number as read ("—" when missing)
    std::vector<std::string> dataSets; // when the file holds several
};

DataPreview previewOf(const LabTable &table, int firstRows = 8);

// The choices a face offers for the measured quantity and its units.
struct UnitChoice {
    std::string name; // "м", "см", "мм"
    double scale;     // to metres
};
const std::vector<UnitChoice> &unitChoices();
const std::vector<std::string> &kindNames(); // "положение x", "ускорение x''"

// The captions of the preview's form and of the fit's window, the same in
// every face. Cases 3 and 4 read a response, whose first column is the
// force's frequency.
struct PreviewCaptions {
    std::string separator = "Разделитель:";
    std::string decimal = "Десятичный знак:";
    std::string dataSet = "Набор данных:";
    std::string argument; // "Время t:", or "Частота ω:" for a response
    std::string value = "Измерено:";
    std::string kind = "Что измерено:";
    std::string units = "Единицы длины:";
    std::string release = "Отпущен при t =";
    std::string toMaximum = "сдвинуть к первому максимуму";
    std::string sort; // "упорядочить строки по времени", or "… по частоте"
    std::string show = "Показать";
    std::string cancel = "Отмена";
    std::string fit = "Подобрать параметры";
    std::string fitting = "Подбираю параметры…"; // while a fit in steps runs
    std::string transfer = "Перенести в поля";
    std::string freeParameters = "Подбирать:"; // before the check boxes of the fitted parameters
};
PreviewCaptions previewCaptions(int caseNumber);
