#include "caseform.h"

#include "casemenu.h"
#include "exportactions.h"
#include "fonts.h"
#include "graphmenu.h"
#include "imggraphview.h"
#include "labdataactions.h"
#include "picture.h"
#include "toolwindows.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

CaseForm::CaseForm(QWidget *parent) : QMainWindow(parent)
{
    // The windows are laid out for a 13-pixel system font; the platform picks
    // its stand-in where no font of that name is installed.
    installFontStandIns();
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    setFont(font);
}

CaseForm::~CaseForm()
{
    // The tool windows show the workspace, which goes before the widgets do.
    if (m_tools)
        m_tools->closeAll();
    if (m_workspace)
        m_workspace->setListener({});
}

void CaseForm::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted() || !m_workspace)
        return;
    m_tools->closeTools();
    m_workspace->closeCase();
}

namespace {

// The one local file a drop carries, if it carries exactly one.
QString droppedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

} // namespace

void CaseForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_labData && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CaseForm::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (!m_labData || file.isEmpty())
        return;
    event->acceptProposedAction();
    m_labData->openFile(file);
}

void CaseForm::buildMenu(int caseNumber)
{
    for (const MenuEntry &entry : caseMenus(caseNumber)) {
        if (entry.items.empty()) {
            menuBar()->addAction(QString::fromStdString(entry.text))->setObjectName(QString::fromStdString(entry.name));
            continue;
        }
        QMenu *menu = menuBar()->addMenu(QString::fromStdString(entry.text));
        menu->setObjectName(QString::fromStdString(entry.name));
        addEntries(menu, entry.items);
    }
}

void CaseForm::addEntries(QMenu *menu, const std::vector<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        if (entry.text.empty()) {
            menu->addSeparator();
        } else if (!entry.items.empty()) {
            QMenu *sub = menu->addMenu(QString::fromStdString(entry.text));
            sub->setObjectName(QString::fromStdString(entry.name));
            addEntries(sub, entry.items);
        } else {
            QAction *action = menu->addAction(QString::fromStdString(entry.text));
            action->setObjectName(QString::fromStdString(entry.name));
            if (const auto command = entry.command) {
                m_actions[*command] = action;
                connect(action, &QAction::triggered, this, [this, command] { m_workspace->run(*command); });
            }
        }
    }
}

QAction *CaseForm::actionOf(Command command) const
{
    const auto it = m_actions.find(command);
    return it == m_actions.end() ? nullptr : it->second;
}

void CaseForm::attach(std::unique_ptr<CaseWindow> logic, const std::vector<ImgGraphView *> &views)
{
    m_workspace = std::make_unique<CaseWorkspace>(std::move(logic));
    CaseWindow &engine = m_workspace->window();
    buildMenu(engine.number());
    placeWindow(this, property("outerGeometry").toRect(), menuBar()->sizeHint().height());
    showPictures(this);
    engine.setFace(this);
    engine.setMessageSink(&m_messages);
    const std::vector<TImgGraph *> graphs = engine.views();
    m_views = views;
    m_tools = new ToolWindows(*this);
    m_exports = new ExportActions(*this);
    m_graphMenu = new GraphMenu(*m_tools, *m_exports, this);
    m_labData = new LabDataActions(*this);
    m_graphMenu->setLabData([this] { m_labData->chooseFile(); });
    setAcceptDrops(true);
    m_workspace->setListener([this] {
        m_tools->refresh();
        m_labData->refresh();
    });
    for (size_t i = 0; i < views.size() && i < graphs.size(); ++i) {
        ImgGraphView *view = views[i];
        view->attach(graphs[i]);
        view->setAxisNames([this, i](TColor c) { return this->engine().axisNames(i, c); });
        connect(view, &ImgGraphView::menuRequested, this,
                [this, view](QPoint at) { showGraphMenu(view, at); });
    }
    bindGraphKeys();
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        const QVariant tag = edit->property("tag");
        if (tag.isValid()) {
            m_edits[tag.toInt()] = edit;
            edit->installEventFilter(this);
        }
    }
}

void CaseForm::bindGraphKeys()
{
    for (const auto &[key, steps] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, 1}}) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
        connect(shortcut, &QShortcut::activated, this, [this, steps] {
            if (ImgGraphView *view = hoveredView())
                view->stepReadout(steps);
        });
    }
}

ImgGraphView *CaseForm::hoveredView() const
{
    for (ImgGraphView *view : m_views)
        if (view->underMouse())
            return view;
    return nullptr;
}

void CaseForm::showGraphMenu(ImgGraphView *view, QPoint globalPosition)
{
    // The menu takes the mouse, and the view sees no leaving: the readout goes now.
    view->hideReadout();
    m_graphMenu->menuFor(view, this)->popup(globalPosition);
}

QLineEdit *CaseForm::editOfTag(int tag) const
{
    const auto it = m_edits.find(tag);
    return it == m_edits.end() ? nullptr : it->second;
}

std::optional<EditText> CaseForm::activeEdit() const
{
    const QWidget *focused = focusWidget();
    // The menu bar holds the focus after a menu was closed with Escape; the
    // edit it came from is still the one being typed into.
    const QLineEdit *edit =
        focused && focused == menuBar() ? m_leftEdit.data() : qobject_cast<const QLineEdit *>(focused);
    if (!edit)
        return std::nullopt;
    const int tag = edit->property("tag").toInt();
    if (editOfTag(tag) != edit)
        return std::nullopt;
    return EditText{tag, edit->text().toStdString()};
}

bool CaseForm::eventFilter(QObject *watched, QEvent *event)
{
    // The context-menu key goes to the focused edit; over a view it is the view's.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        if (ImgGraphView *view = hoveredView()) {
            showGraphMenu(view, view->mapToGlobal(view->rect().center()));
            return true;
        }
    }
    // Leaving an edit for another control of this window is an exit; opening a
    // menu or switching to another window is not, until the focus goes on
    // from there to another edit.
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const QWidget *next = QApplication::focusWidget();
        const bool exit = reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
                          reason != Qt::ActiveWindowFocusReason && next && next->window() == this &&
                          next != menuBar();
        m_leftEdit = exit ? nullptr : edit;
        if (exit)
            exitLater(edit, !m_givingBack);
    }
    if (edit && event->type() == QEvent::FocusIn) {
        // The focus given back while the window was not active (behind its
        // box) arrives only now, when the window is active again.
        const bool givenBack = edit == m_givingBack;
        if (givenBack)
            m_givingBack = nullptr;
        if (m_leftEdit) {
            QLineEdit *left = m_leftEdit;
            m_leftEdit = nullptr;
            if (left != edit)
                exitLater(left, !givenBack);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CaseForm::exitLater(QLineEdit *edit, bool takesFocus)
{
    // Handled after the focus change has finished, so the message box and
    // the focus given back never interleave with it.
    QMetaObject::invokeMethod(this, [this, edit, takesFocus] { runExit(edit, takesFocus); }, Qt::QueuedConnection);
}

void CaseForm::EditExit(QLineEdit *edit)
{
    runExit(edit, true);
}

void CaseForm::runExit(QLineEdit *edit, bool takesFocus)
{
    const auto by = takesFocus ? CaseWorkspace::LeftBy::Student : CaseWorkspace::LeftBy::FocusGivenBack;
    if (m_workspace->leaveEdit(edit->property("tag").toInt(), edit->text().toStdString(), by))
        giveFocusBack(edit);
}

void CaseForm::giveFocusBack(QLineEdit *edit)
{
    m_givingBack = edit;
    edit->setFocus();
    // In an active window the focus has moved (or was there already); in an
    // inactive one it moves when the window is activated again.
    if (edit->hasFocus())
        m_givingBack = nullptr;
}
