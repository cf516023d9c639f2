#pragma once
// Qt's own save dialog, in Russian, that gives a file the extension of the
// format chosen: a picture's format follows its name.

#include <QFileDialog>

class SaveDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveDialog(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters,
               const QString &name);

    // The suffix a name filter asks for: "png" from "… (*.png)".
    static QString suffixOf(const QString &filter);
    // The name with the suffix: added when it has none or one that is not
    // a file type (a dot inside a name), put in place of another file type's.
    static QString withSuffix(const QString &path, const QString &suffix);

public slots:
    // Before Qt's own checks, so that it asks about overwriting the file
    // that will really be written.
    void accept() override;
};
