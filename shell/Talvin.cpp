/*
 * Builds the windows into the global pointers and also records each in a list, which gives the
 * creation order and lets the teardown run backwards. RunTalvin fixes the sequence: the
 * application object first, then title and icon, the windows, the message loop, and the teardown.
 */
#include "Talvin.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unitbeg.h"
#include "Unitmain.h"
#include "picture.h"

#include <QApplication>
#include <QIcon>

TFormMain *FormMain = nullptr;
TFormAbout *FormAbout = nullptr;
TChild1 *Child1 = nullptr;
TChild2 *Child2 = nullptr;
TChild3 *Child3 = nullptr;
TChild4 *Child4 = nullptr;
TChild5 *Child5 = nullptr;

namespace {

std::vector<QWidget *> created;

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
    while (!created.empty()) {
        delete created.back();
        created.pop_back();
    }
    // The deletes went through the list's pointers, so the globals still hold the old addresses
    // until they are reset here.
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
    QApplication app(argc, argv);
    InitApplication();
    CreateWindows();
    FormMain->show();
    const int status = app.exec();
    // The windows must go before app, a local, is destroyed on return.
    DestroyWindows();
    return status;
}
