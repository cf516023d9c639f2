/*
 * Keeps the file name's suffix in step with the chosen name filter: the default suffix follows
 * each filter change, and accept corrects the name itself before Qt's checks.
 */
#include "savedialog.h"

#include <QFileInfo>

namespace {

// Suffixes that say a file's type, whichever the program writes or a student
// may type out of habit.
const QStringList FileTypes{"png", "svg", "pdf", "csv", "json", "jpg", "jpeg", "gif", "bmp", "tif",
                            "tiff", "webp", "txt", "xls", "xlsx", "ods", "html"};

} // namespace

SaveDialog::SaveDialog(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters,
                       const QString &name)
    : QFileDialog(parent, title, folder)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilters(filters);
    setDefaultSuffix(suffixOf(filters.value(0)));
    selectFile(name);
    connect(this, &QFileDialog::filterSelected, this, [this](const QString &f) { setDefaultSuffix(suffixOf(f)); });
}

QString SaveDialog::suffixOf(const QString &filter)
{
    // Cuts after the first "*." and then at the bracket, so a filter should hold one pattern;
    // without "*." the result is empty.
    return filter.section(QStringLiteral("*."), 1).section(')', 0, 0);
}

QString SaveDialog::withSuffix(const QString &path, const QString &suffix)
{
    if (suffix.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString current = file.suffix().toLower();
    if (current == suffix)
        return path;
    // For "png", "plot.csv" and "plot." become "plot.png", while "run.2" becomes "run.2.png", as
    // "2" is no file type.
    if (FileTypes.contains(current) || path.endsWith('.'))
        return path.left(path.size() - file.suffix().size()) + suffix;
    return path + '.' + suffix;
}

void SaveDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QString fitted = withSuffix(files.first(), suffixOf(selectedNameFilter()));
        // The base accept reads the selection again, so the new name must be selected first.
        if (fitted != files.first())
            selectFile(fitted);
    }
    QFileDialog::accept();
}
