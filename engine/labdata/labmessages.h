#pragma once
// Every message about a measurement file and its fit, in Russian, for both
// faces and the companion. Lines and columns count from 1, as a text editor
// and a spreadsheet show them.

#include <cstdint>
#include <string>

namespace LabMessages {

std::string cannotRead(const std::string &path);
std::string tooLarge(std::uint64_t bytes, std::uint64_t limit);
std::string empty();
std::string binary(int line);
std::string noNumbers();
std::string oneColumn(int line);
std::string tooFewRows(int rows);
std::string notANumber(int line, int column, const std::string &columnName, const std::string &cell);
std::string infinite(int line, int column, const std::string &columnName, const std::string &cell);
std::string ragged(int line, int fields, int columns);
std::string noSuchColumn(const std::string &asked);
std::string sameColumns(const std::string &name);
std::string timeNotIncreasing(int line, double t, int previousLine, double previous);
std::string timeRepeated(int line, int previousLine, double t);
std::string noValues(const std::string &columnName);
std::string badScale();
std::string badShift(const std::string &text);
std::string noDataSet(int asked, int count);
std::string noZipData();
std::string badArchive();
std::string badArchiveEntry(const std::string &entry);
std::string inArchive(const std::string &dataSet, const std::string &message);

std::string fitTooFewPoints(int points, int needed);
std::string fitNoOscillation();
std::string fitNotConverged();
std::string fitUncertain(const std::string &name, const std::string &value, const std::string &sigma);
std::string fitBadMass();
std::string fitNoForce();
std::string fitBadResponse(int line);
std::string fitNoData();
std::string fitNothingFree();
std::string fitCaseWithoutModel(int caseNumber);

} // namespace LabMessages
