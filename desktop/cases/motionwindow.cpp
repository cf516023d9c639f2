/*
 * Shows the workspace's motion state and turns clicks, slider moves and keys into calls on the
 * workspace. State comes back through refresh, which fills the run list and then has showState
 * write the controls, ask for a repaint and set the cursor marks in the case window's views. While
 * widgets are being written from the state, m_updating is true, so that their change signals are
 * not sent back as commands. A timer calls tick, which hands the measured real time to the
 * workspace and stops the timer once advance returns false.
 */
#include "motionwindow.h"

#include "caseform.h"
#include "casetraits.h"
#include "imggraphview.h"
#include "qttextpainter.h"
#include "scenepainter.h"
#include "viewmenu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString PlaySign = QStringLiteral("▶");
const QString PauseSign = QStringLiteral("❚❚");

// The picture of the setup, repainted from the controller on every frame.
class Stage : public QWidget {
public:
    explicit Stage(CaseWorkspace &w, QWidget *parent) : QWidget(parent), m_w(w)
    {
        setMinimumSize(260, 300);
        // Lets the picture take the focus by a click or Tab; its key presses then go through the
        // window's event filter.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xff, 0xff, 0xe0));
        // Without a controller there is no picture to ask for, and the plain background stays.
        if (m_w.motion())
            paintScene(painter, m_w.motionPicture(), QRectF(rect()).adjusted(4, 4, -4, -4));
    }

private:
    CaseWorkspace &m_w;
};

// A run's colour; the preview's dashed, as its curves are.
QIcon swatch(const MotionController::Entry &e)
{
    QPixmap p(12, 12);
    p.fill(Qt::white);
    QPainter painter(&p);
    painter.setPen(QPen(QColor(toRgb(e.colour)), 2, e.dashed ? Qt::DashLine : Qt::SolidLine));
    // A preview gets a line across the middle of the 12-pixel square; a run fills the whole
    // square.
    if (e.dashed)
        painter.drawLine(0, 6, 12, 6);
    else
        painter.fillRect(p.rect(), QColor(toRgb(e.colour)));
    return QIcon(p);
}


} // namespace

// Members are initialised in the header's order, and m_stage is given m_workspace, so m_workspace
// must stay declared before it. The lists are filled before the signals are connected, so filling
// them sends nothing to the workspace.
MotionWindow::MotionWindow(CaseForm &window)
    : QWidget(&window, Qt::Tool), m_window(window), m_workspace(window.workspace()),
      m_stage(new Stage(m_workspace, this)), m_play(new QPushButton(PlaySign, this)),
      m_rewind(new QPushButton(this)), m_speed(new QComboBox(this)),
      m_slider(new QSlider(Qt::Horizontal, this)), m_time(new QLabel(this)),
      m_runs(new QComboBox(this)), m_sweepButton(new QPushButton(QStringLiteral("Развёртка по ω"), this)),
      m_rate(new QComboBox(this)), m_sweepText(new QLabel(this))
{
    setWindowTitle(QString::fromStdString(toolWindowTitle(ToolWindow::Motion, window.windowTitle().toStdString())));
    // Closing only hides the window, so the same object can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_play->setToolTip(QStringLiteral("Пуск и пауза (пробел)"));
    m_rewind->setToolTip(QStringLiteral("К началу, t = 0 (Home)"));
    m_rewind->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_play->setFixedWidth(40);
    m_rewind->setFixedWidth(40);
    // The row number is the speed index passed to setSpeed and read back from speedIndex, so the
    // rows must keep the order of Speeds.
    for (int i = 0; i < int(MotionPlayer::Speeds.size()); ++i)
        m_speed->addItem(QString::fromStdString(MotionPlayer::speedText(i)));
    m_speed->setToolTip(QStringLiteral("Скорость: 1× — секунда модели за секунду"));
    m_runs->setToolTip(QStringLiteral("Показанное построение"));
    m_time->setMinimumWidth(72);

    auto *controls = new QHBoxLayout;
    controls->addWidget(m_play);
    controls->addWidget(m_rewind);
    controls->addWidget(m_speed);
    controls->addWidget(m_runs, 1);
    auto *timeline = new QHBoxLayout;
    timeline->addWidget(m_slider, 1);
    timeline->addWidget(m_time);
    m_sweepButton->setCheckable(true);
    m_sweepButton->setToolTip(QStringLiteral("Частота силы растёт от почти 0 до конца оси частот; "
                                             "груз движется установившимся движением"));
    for (int i = 0; i < int(FrequencySweep::Rates.size()); ++i)
        m_rate->addItem(QString::fromStdString(FrequencySweep::rateText(i)));
    m_rate->setCurrentIndex(1);
    m_sweepText->setWordWrap(true);
    auto *sweepRow = new QHBoxLayout;
    sweepRow->addWidget(m_sweepButton);
    sweepRow->addWidget(m_rate, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_stage, 1);
    layout->addWidget(m_sweepText);
    layout->addLayout(timeline);
    layout->addLayout(controls);
    layout->addLayout(sweepRow);
    resize(300, 520);

    // Key presses in any control made so far go to the player first; a child created after this
    // loop would not be filtered.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // The toggle may have paused the player, and startClock then does nothing because it checks
    // playing first.
    connect(m_play, &QPushButton::clicked, this, [this] {
        m_workspace.motionAct(MotionAct::Toggle);
        startClock();
    });
    connect(m_rewind, &QPushButton::clicked, this, [this] { m_workspace.motionAct(MotionAct::Rewind); });
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_updating)
            m_workspace.setSpeed(i);
    });
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
        if (!m_updating)
            m_workspace.seekSlider(v);
    });
    // toggled also fires when showState sets the button from the state, hence the guard.
    connect(m_sweepButton, &QPushButton::toggled, this, [this](bool on) {
        if (m_updating)
            return;
        m_workspace.setSweep(on, m_rate->currentIndex());
        startClock();
    });
    connect(m_rate, &QComboBox::currentIndexChanged, this, [this](int i) { m_workspace.setSweepRate(i); });
    // activated comes only from a user's choice, so refilling the list in refresh does not choose
    // a run.
    connect(m_runs, &QComboBox::activated, this, [this](int i) { m_workspace.chooseRun(i); });

    const auto &views = m_window.graphViews();
    // The index i names the view both in dragCursor and in marks, so m_views keeps the order of
    // graphViews and a destroyed view leaves a null entry instead of being removed.
    for (size_t i = 0; i < views.size(); ++i) {
        m_views.emplace_back(views[i]);
        connect(views[i], &ImgGraphView::cursorPressed, this,
                [this, i](double px) { m_workspace.dragCursor(i, px); });
    }

    m_clock.setTimerType(Qt::PreciseTimer);
    // About 62 ticks a second. The interval sets how smooth the motion is, not its speed, as tick
    // measures the time itself.
    m_clock.setInterval(16);
    connect(&m_clock, &QTimer::timeout, this, &MotionWindow::tick);
}

MotionWindow::~MotionWindow()
{
    m_clock.stop();
    clearCursors();
}

// Dereferences the workspace's pointer, so call it only while the workspace has a controller.
MotionController &MotionWindow::controller()
{
    return *m_workspace.motion();
}

void MotionWindow::refresh()
{
    MotionController *c = m_workspace.motion();
    if (!c || !isVisible())
        return;
    std::vector<MotionController::Entry> entries = c->entries();
    m_updating = true;
    // The list is rebuilt only when it changed. An empty list is always rebuilt, since it equals
    // the initial m_entries and the placeholder row would otherwise never be added.
    if (entries != m_entries || entries.empty()) {
        m_entries = std::move(entries);
        m_runs->clear();
        for (const MotionController::Entry &e : m_entries)
            m_runs->addItem(swatch(e), QString::fromStdString(e.name));
        if (m_entries.empty())
            m_runs->addItem(QString::fromUtf8(NoRunsText));
    }
    // A negative index, meaning no chosen entry, falls back to the first row.
    m_runs->setCurrentIndex(std::max(0, c->chosenEntry()));
    m_updating = false;
    showState();
}

void MotionWindow::startClock()
{
    MotionController *c = m_workspace.motion();
    // The stopwatch starts together with the timer, so time spent paused is not counted.
    // Restarting it while the timer runs would lose the time since the last tick.
    if (c && c->player().playing() && !m_clock.isActive()) {
        m_elapsed.start();
        m_clock.start();
    }
}

// restart gives the milliseconds since the last tick and begins the next measure: a frame after 40
// ms advances by 0.04 s. Before the clock has ever started the step is 0.
void MotionWindow::tick()
{
    // Model time follows the real time elapsed, so a late frame catches up.
    const double seconds = m_elapsed.isValid() ? m_elapsed.restart() / 1000.0 : 0;
    if (!m_workspace.advance(seconds))
        m_clock.stop();
}

// Needs a controller, which refresh has checked.
void MotionWindow::showState()
{
    MotionController &c = *m_workspace.motion();
    const MotionPlayer &p = c.player();
    m_updating = true;
    m_play->setText(p.playing() ? PauseSign : PlaySign);
    m_play->setAccessibleName(QString::fromUtf8(MotionPlayer::playName(p.playing())));
    m_speed->setCurrentIndex(p.speedIndex());
    // The range goes first, because a slider clips its value to the range it has at that moment.
    m_slider->setRange(0, p.sliderMaximum());
    m_slider->setValue(p.sliderPosition());
    m_time->setText(QString::fromStdString(p.timeText()));
    const bool run = c.hasRun();
    const FrequencySweep *sweep = c.sweep();
    for (QWidget *w : {static_cast<QWidget *>(m_play), static_cast<QWidget *>(m_rewind),
                       static_cast<QWidget *>(m_runs)})
        w->setEnabled(run);
    // While the frequency runs, the time slider has nothing to show.
    m_slider->setEnabled(run && !sweep);
    // Asked of the case, not of the button, which is not visible before the
    // window is shown.
    const bool sweepable = caseTraits(c.caseNumber()).frequencySweep;
    m_sweepButton->setVisible(sweepable);
    m_rate->setVisible(sweepable);
    m_sweepButton->setEnabled(c.canSweep());
    m_sweepButton->setChecked(sweep != nullptr);
    // The sweep's ω, or why a view shows no cursor.
    const std::string words = sweep ? sweep->text() : c.note();
    m_sweepText->setVisible(!words.empty());
    m_sweepText->setText(QString::fromStdString(words));
    m_updating = false;
    // Only schedules a repaint; the stage fetches the picture from the workspace when it paints.
    m_stage->update();
    showCursors();
}

void MotionWindow::showCursors()
{
    MotionController &c = *m_workspace.motion();
    const TColor colour = c.colour();
    for (size_t i = 0; i < m_views.size(); ++i) {
        if (!m_views[i])
            continue;
        std::vector<CursorMark> marks = c.marks(i);
        // Read marks.empty() before the next line moves the marks away. The cursor can be dragged
        // only in a time view that shows one.
        m_views[i]->setCursorDrag(isTimeView(c.caseNumber(), i) && !marks.empty());
        m_views[i]->setCursorMarks(std::move(marks), colour);
    }
}

void MotionWindow::clearCursors()
{
    for (const QPointer<ImgGraphView> &view : m_views) {
        if (!view)
            continue;
        view->setCursorMarks({}, 0);
        view->setCursorDrag(false);
    }
}

// Returns true when the key was used up. With no run to play it returns false, and the key keeps
// its usual meaning in the focused control.
bool MotionWindow::playerKey(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    std::optional<MotionAct> key;
    switch (event->key()) {
    case Qt::Key_Space:
        key = MotionAct::Toggle;
        break;
    case Qt::Key_Left:
        key = shift ? MotionAct::PeriodBack : MotionAct::StepBack;
        break;
    case Qt::Key_Right:
        key = shift ? MotionAct::PeriodForward : MotionAct::StepForward;
        break;
    case Qt::Key_Home:
        key = MotionAct::Rewind;
        break;
    case Qt::Key_End:
        key = MotionAct::ToEnd;
        break;
    default:
        return false;
    }
    // The run and speed lists keep their own keys while open.
    MotionController *c = m_workspace.motion();
    if (!c || !c->hasRun())
        return false;
    // key is set here, since every case but the default assigns it and the default has returned.
    m_workspace.motionAct(*key);
    startClock();
    return true;
}

bool MotionWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops the event, so Space does not also press the focused button, nor an
    // arrow also move the slider.
    if (event->type() == QEvent::KeyPress && playerKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MotionWindow::keyPressEvent(QKeyEvent *event)
{
    if (!playerKey(event))
        QWidget::keyPressEvent(event);
}

void MotionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Forgetting the old entries makes refresh rebuild the run list on each showing.
    m_entries.clear();
    refresh();
}

// The views belong to the case window and stay on screen, so their marks are removed here;
// showEvent brings them back through refresh.
void MotionWindow::hideEvent(QHideEvent *event)
{
    m_clock.stop();
    m_workspace.motionAct(MotionAct::Pause);
    clearCursors();
    QWidget::hideEvent(event);
}

void MotionWindow::changeEvent(QEvent *event)
{
    // A minimised window pauses too. Nothing here resumes it on restoring.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        m_clock.stop();
        m_workspace.motionAct(MotionAct::Pause);
    }
    QWidget::changeEvent(event);
}

void MotionWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A refused close leaves the motion open. Qt hides the window after this handler, so the Pause
    // from hideEvent reaches the workspace after closeMotion.
    if (event->isAccepted())
        m_workspace.closeMotion();
}
