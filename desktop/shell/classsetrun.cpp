/*
 * Carries out the two class-set commands of the command-line tool. runClassSet picks the command,
 * which checks its arguments, reads and parses its input, and only then writes its results.
 * Failures before writing travel as Usage or TaskError exceptions and are printed in one place; a
 * failed file write is reported by write itself and comes back as a false result. Both routes end
 * in status 2.
 */
#include "classsetrun.h"

#include "answercheck.h"
#include "cards.h"
#include "classcsv.h"
#include "classsetfiles.h"
#include "messages.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

const char VariantsUsage[] = "usage: talvin-plot variants TASK --roster ROSTER --out DIR [--url BASE]";
const char CheckUsage[] = "usage: talvin-plot check KEY ANSWERS [--out FILE]";

// A bad command line, kept as its own type so that runClassSet can catch it apart from errors in
// the files.
struct Usage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TaskError("не удалось прочитать файл «" + path.toStdString() + "»");
    return file.readAll().toStdString();
}

// "--name VALUE" options after the positional arguments.
std::map<QString, QString> optionsOf(const QStringList &arguments, int first, const QStringList &known,
                                     const char *usage)
{
    // Walks the arguments in pairs from the index first. An unknown name, a name at the very end
    // and a repeated name each throw the usage text with the reason added.
    std::map<QString, QString> out;
    for (int i = first; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (!known.contains(a))
            throw Usage(std::string(usage) + " (unknown argument \"" + a.toStdString() + "\")");
        if (i + 1 == arguments.size())
            throw Usage(std::string(usage) + " (" + a.toStdString() + " needs a value)");
        if (out.count(a))
            throw Usage(std::string(usage) + " (" + a.toStdString() + " given twice)");
        // The increment steps over the value, so the loop goes on with the next option name.
        out[a] = arguments[++i];
    }
    return out;
}

// Empty bytes count as a failure too: nothing is saved, and the message is the one for a file that
// cannot be written.
bool write(const QString &path, const QByteArray &bytes)
{
    if (!bytes.isEmpty() && saveWhole(path, bytes))
        return true;
    std::fprintf(stderr, "talvin-plot: %s\n", Messages::cannotWrite(path.toStdString()).c_str());
    return false;
}

int variants(const QStringList &arguments)
{
    // The size is tested first, so arguments[1] exists when it is read. An option in its place
    // means that the task file was left out.
    if (arguments.size() < 2 || arguments[1].startsWith(QLatin1String("--")))
        throw Usage(VariantsUsage);
    const auto options = optionsOf(arguments, 2, {"--roster", "--out", "--url"}, VariantsUsage);
    if (!options.count("--roster") || !options.count("--out"))
        throw Usage(VariantsUsage);
    const QString taskPath = arguments[1];
    ClassTask task;
    try {
        task = parseTaskFile(readText(taskPath));
    } catch (const TaskError &e) {
        // Puts the file's name before the message, so that the user can tell which input it is
        // about.
        throw TaskError(QFileInfo(taskPath).fileName().toStdString() + ", " + e.what());
    }
    const std::vector<Student> roster = readRoster(readText(options.at("--roster")));
    const std::string base = options.count("--url") ? options.at("--url").toStdString() : "index.html";
    const std::vector<Variant> assigned = assignVariants(task, roster);

    // The directory is made only after the task and roster have been read and the variants
    // assigned, so bad input leaves nothing behind.
    const QDir dir(options.at("--out"));
    // Creates missing parents as well, and succeeds if the directory is already there.
    if (!QDir().mkpath(dir.path()))
        throw TaskError(Messages::cannotWrite(dir.path().toStdString()));
    bool ok = write(dir.filePath("links.csv"), QByteArray::fromStdString(linksCsv(task, roster, assigned, base)));
    // write stands to the left of && so that it runs even after an earlier failure: each file is
    // attempted, and one failure is enough for status 2.
    ok = write(dir.filePath("key.csv"), QByteArray::fromStdString(keyCsv(task, roster, assigned))) && ok;
    ok = write(dir.filePath("moodle.xml"), QByteArray::fromStdString(moodleXml(task, assigned, base))) && ok;
    ok = write(dir.filePath("cards.pdf"), cardsPdf(task, roster, assigned, base)) && ok;
    return ok ? 0 : 2;
}

int check(const QStringList &arguments)
{
    if (arguments.size() < 3 || arguments[1].startsWith(QLatin1String("--")) ||
        arguments[2].startsWith(QLatin1String("--")))
        throw Usage(CheckUsage);
    const auto options = optionsOf(arguments, 3, {"--out"}, CheckUsage);
    const MarkSheet sheet = checkAnswers(readText(arguments[1]), readText(arguments[2]));
    // The marks are printed and flushed before the file is written, so they reach the user even
    // when saving fails.
    const std::string printed = marksText(sheet);
    std::fwrite(printed.data(), 1, printed.size(), stdout);
    std::fflush(stdout);
    // Without --out, answers in work/a.csv put the marks in work/marks.csv.
    const QString out = options.count("--out") ? options.at("--out")
                                               : QFileInfo(arguments[2]).dir().filePath("marks.csv");
    return write(out, QByteArray::fromStdString(marksCsv(sheet))) ? 0 : 2;
}

} // namespace

bool isClassSetCommand(const QStringList &arguments)
{
    return !arguments.isEmpty() && (arguments[0] == "variants" || arguments[0] == "check");
}

// Call only when isClassSetCommand is true: the first argument is read unchecked, and anything
// other than "variants" runs check. Exceptions of other types pass through to the caller.
int runClassSet(const QStringList &arguments)
{
    try {
        return arguments[0] == "variants" ? variants(arguments) : check(arguments);
    } catch (const Usage &usage) {
        std::fprintf(stderr, "talvin-plot: %s\n", usage.what());
    } catch (const TaskError &e) {
        std::fprintf(stderr, "talvin-plot: %s\n", e.what());
    }
    // Reached only after a caught exception.
    return 2;
}
