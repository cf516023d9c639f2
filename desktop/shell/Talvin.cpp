/*
 * Runs the program from start-up to exit: application object, texts and icon, windows, message
 * loop, teardown. The global pointers let the windows reach one another, while the list of created
 * windows owns them and fixes the order of destruction. The pointers are valid only between
 * CreateWindows and DestroyWindows.
 */
#include "Talvin.h"

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "Unitbeg.h"
#include "Unitmain.h"
#include "picture.h"
#include "savefile.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

TFormMain *FormMain = nullptr;
TFormAbout *FormAbout = nullptr;
Child1Window *Child1 = nullptr;
Child2Window *Child2 = nullptr;
Child3Window *Child3 = nullptr;
Child4Window *Child4 = nullptr;
Child5Window *Child5 = nullptr;

namespace {

std::vector<QWidget *> created;

// Sets the global pointer and records the window for deletion; a window made any other way would
// not be deleted by DestroyWindows.
template <class Window>
void create(Window *&reference)
{
    reference = new Window;
    created.push_back(reference);
}

} // namespace

void InitApplication()
{
    // The title comes from the application's name: Qt adds an explicitly set
    // display name to every window caption.
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setWindowIcon(QIcon(svgPicture(QStringLiteral(":/logo.svg"), QSize(64, 64))));
    // Qt's own texts (the edits' context menu, standard buttons) in Russian,
    // whatever the user's locale.
    static QTranslator qtTexts;
    // Qt does not take ownership of an installed translator, so it is static and outlives this
    // call. If the file does not load, Qt's texts stay untranslated.
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}

void CreateWindows()
{
    create(FormMain);
    create(FormAbout);
    create(Child1);
    create(Child2);
    create(Child3);
    create(Child4);
    create(Child5);
}

void DestroyWindows()
{
    // Last created goes first; the pointers are cleared afterwards so that none is left dangling.
    while (!created.empty()) {
        delete created.back();
        created.pop_back();
    }
    FormMain = nullptr;
    FormAbout = nullptr;
    Child1 = nullptr;
    Child2 = nullptr;
    Child3 = nullptr;
    Child4 = nullptr;
    Child5 = nullptr;
}

const std::vector<QWidget *> &CreatedWindows()
{
    return created;
}

int RunTalvin(int argc, char *argv[])
{
    failWritesToClosedPipes();
    // Must come before any widget or icon is made.
    QApplication app(argc, argv);
    InitApplication();
    CreateWindows();
    FormMain->show();
    const int status = app.exec();
    // The widgets have to go while the application object still exists, that is, before this
    // function returns.
    DestroyWindows();
    return status;
}
