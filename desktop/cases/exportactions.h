#pragma once
// What a graph view's menu takes away: the view's picture (to the clipboard
// or a file), the window's data as CSV, the report as PDF. Each asks where
// to save with Qt's dialog in Russian, opening in the last folder used, and
// a file that cannot be written is a message.

#include <QObject>
#include <QStringList>

#include <functional>

class CaseForm;
class ImgGraphView;

class ExportActions : public QObject {
    Q_OBJECT
public:
    explicit ExportActions(CaseForm &window);

    void copyPicture(ImgGraphView *view);
    void savePicture(ImgGraphView *view);
    void saveData();
    void saveReport();

    // The writers behind the dialogs; each shows a message and returns false
    // when the file cannot be written.
    bool writePicture(ImgGraphView *view, const QString &path, const QString &filter);
    bool writeData(const QString &path);
    bool writeReportFile(const QString &path);

    // The choices of "Сохранить рисунок…", one per picture it can save.
    static QStringList pictureFilters();

    // Asks where to save (title, name filters, a file name to offer; the
    // filter chosen comes back in 'selected'); empty when the student cancels.
    // Tests put their answer in its place.
    std::function<QString(const QString &title, const QStringList &filters, const QString &name,
                          QString *selected)>
        askSavePath;

private:
    // Asks with askSavePath, offering 'name'; the answer gets the suffix of the filter chosen.
    QString ask(const QString &title, const QStringList &filters, const QString &name, QString *filter);
    // The message for a failed write; the folder of a successful one is the
    // next dialog's.
    bool saved(bool ok, const QString &path);
    // "talvin-case2": the data, the report; "talvin-case2-graph1": a view's picture.
    QString caseStem() const;
    QString pictureStem(const ImgGraphView *view) const;

    CaseForm &m_window;
};
