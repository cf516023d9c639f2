#pragma once
// Talvin's own data file ("Сохранить данные…") read back as a measurement:
// each curve of a view is a data set of its (x, y) points.

#include "labtable.h"

#include <string_view>
#include <vector>

// The first line of the file Talvin writes.
inline constexpr std::string_view TalvinCsvHeader = "view,op,colour,width,x,y";

LabRead readTalvinCsv(const std::vector<std::string_view> &lines, int dataSet);
