#include "motionwindow.h"

#include "caseform.h"
#include "imggraphview.h"
#include "qttextpainter.h"
#include "scenepainter.h"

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
    explicit Stage(MotionController &c, QWidget *parent) : QWidget(parent), m_c(c)
    {
        setMinimumSize(260, 300);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xff, 0xff, 0xe0));
        paintScene(painter, m_c.picture(), QRectF(rect()).adjusted(4, 4, -4, -4));
    }

private:
    MotionController &m_c;
};

QIcon swatch(TColor c)
{
    QPixmap p(12, 12);
    p.fill(QColor(toRgb(c)));
    return QIcon(p);
}

} // namespace

MotionWindow::MotionWindow(CaseForm &window)
    : QWidget(&window, Qt::Tool), m_window(window), m_controller(window.engine()),
      m_stage(new Stage(m_controller, this)), m_play(new QPushButton(PlaySign, this)),
      m_rewind(new QPushButton(this)), m_speed(new QComboBox(this)),
      m_slider(new QSlider(Qt::Horizontal, this)), m_time(new QLabel(this)),
      m_runs(new QComboBox(this)), m_sweepButton(new QPushButton(QStringLiteral("Развёртка по ω"), this)),
      m_rate(new QComboBox(this)), m_sweepText(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Движение — ") + window.windowTitle());
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_play->setToolTip(QStringLiteral("Пуск и пауза (пробел)"));
    m_rewind->setToolTip(QStringLiteral("К началу, t = 0 (Home)"));
    m_rewind->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_play->setFixedWidth(40);
    m_rewind->setFixedWidth(40);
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

    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    connect(m_play, &QPushButton::clicked, this, [this] {
        m_controller.player().toggle();
        startClock();
        showState();
    });
    connect(m_rewind, &QPushButton::clicked, this, [this] {
        m_controller.player().rewind();
        if (FrequencySweep *sw = m_controller.sweep())
            sw->setOmega(sw->start());
        showState();
    });
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_updating)
            m_controller.player().setSpeedIndex(i);
    });
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
        if (m_updating)
            return;
        m_controller.player().pause();
        m_controller.player().seekSlider(v);
        showState();
    });
    connect(m_sweepButton, &QPushButton::toggled, this, [this](bool on) {
        if (m_updating)
            return;
        if (on) {
            m_controller.startSweep();
            if (FrequencySweep *sw = m_controller.sweep())
                sw->setRateIndex(m_rate->currentIndex());
            startClock();
        } else {
            m_controller.stopSweep();
            m_controller.player().pause();
        }
        showState();
    });
    connect(m_rate, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (FrequencySweep *sw = m_controller.sweep())
            sw->setRateIndex(i);
    });
    connect(m_runs, &QComboBox::activated, this, [this](int i) {
        m_controller.choose(i);
        showState();
    });

    const auto &views = m_window.graphViews();
    for (size_t i = 0; i < views.size(); ++i) {
        m_views.emplace_back(views[i]);
        connect(views[i], &ImgGraphView::cursorPressed, this, [this, i](double px) {
            if (m_controller.dragTo(i, px))
                showState();
        });
    }

    m_clock.setTimerType(Qt::PreciseTimer);
    m_clock.setInterval(16);
    connect(&m_clock, &QTimer::timeout, this, &MotionWindow::tick);
    refresh();
}

MotionWindow::~MotionWindow()
{
    m_clock.stop();
    clearCursors();
}

void MotionWindow::refresh()
{
    m_controller.refresh();
    m_updating = true;
    m_runs->clear();
    const auto names = m_controller.runNames();
    const auto colours = m_controller.runColours();
    for (size_t i = 0; i < names.size(); ++i)
        m_runs->addItem(swatch(colours[i]), QString::fromStdString(names[i]));
    if (names.empty())
        m_runs->addItem(QStringLiteral("Построений нет"));
    m_runs->setCurrentIndex(std::max(0, m_controller.chosen()));
    m_updating = false;
    showState();
}

void MotionWindow::showPreview(std::shared_ptr<const MotionLaw> law, TColor colour)
{
    m_controller.showPreview(std::move(law), colour);
    showState();
}

void MotionWindow::endPreview()
{
    m_controller.endPreview();
    showState();
}

void MotionWindow::startClock()
{
    if (m_controller.player().playing() && !m_clock.isActive()) {
        m_elapsed.start();
        m_clock.start();
    }
}

void MotionWindow::tick()
{
    // Model time follows the real time elapsed, so a late frame catches up.
    const double seconds = m_elapsed.isValid() ? m_elapsed.restart() / 1000.0 : 0;
    m_controller.advance(seconds);
    if (!m_controller.player().playing())
        m_clock.stop();
    showState();
}

void MotionWindow::showState()
{
    const MotionPlayer &p = m_controller.player();
    m_updating = true;
    m_play->setText(p.playing() ? PauseSign : PlaySign);
    m_speed->setCurrentIndex(p.speedIndex());
    m_slider->setRange(0, p.sliderMaximum());
    m_slider->setValue(p.sliderPosition());
    m_time->setText(QString::fromStdString(p.timeText()));
    const bool run = m_controller.hasRun();
    const FrequencySweep *sweep = m_controller.sweep();
    for (QWidget *w : {static_cast<QWidget *>(m_play), static_cast<QWidget *>(m_rewind),
                       static_cast<QWidget *>(m_runs)})
        w->setEnabled(run);
    // While the frequency runs, the time slider has nothing to show.
    m_slider->setEnabled(run && !sweep);
    // Asked of the case, not of the button, which is not visible before the
    // window is shown.
    const bool sweepable = FrequencySweep::available(m_controller.caseNumber());
    m_sweepButton->setVisible(sweepable);
    m_rate->setVisible(sweepable);
    m_sweepButton->setEnabled(m_controller.canSweep());
    m_sweepButton->setChecked(sweep != nullptr);
    m_sweepText->setVisible(sweep != nullptr);
    if (sweep)
        m_sweepText->setText(QString::fromStdString(sweep->text()));
    m_updating = false;
    m_stage->update();
    showCursors();
}

void MotionWindow::showCursors()
{
    const QColor colour(toRgb(m_controller.colour()));
    for (size_t i = 0; i < m_views.size(); ++i) {
        if (!m_views[i])
            continue;
        m_views[i]->setCursorMarks(m_controller.marks(i), colour);
        m_views[i]->setCursorDrag(isTimeView(m_controller.caseNumber(), i) && m_controller.hasRun());
    }
}

void MotionWindow::clearCursors()
{
    for (const QPointer<ImgGraphView> &view : m_views) {
        if (!view)
            continue;
        view->setCursorMarks({}, QColor());
        view->setCursorDrag(false);
    }
}

bool MotionWindow::playerKey(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    std::optional<MotionKey> key;
    switch (event->key()) {
    case Qt::Key_Space:
        key = MotionKey::Space;
        break;
    case Qt::Key_Left:
        key = shift ? MotionKey::PeriodLeft : MotionKey::Left;
        break;
    case Qt::Key_Right:
        key = shift ? MotionKey::PeriodRight : MotionKey::Right;
        break;
    case Qt::Key_Home:
        key = MotionKey::Home;
        break;
    case Qt::Key_End:
        key = MotionKey::End;
        break;
    default:
        return false;
    }
    // The run and speed lists keep their own keys while open.
    if (!m_controller.hasRun())
        return false;
    m_controller.player().key(*key);
    startClock();
    showState();
    return true;
}

bool MotionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && playerKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MotionWindow::keyPressEvent(QKeyEvent *event)
{
    if (!playerKey(event))
        QWidget::keyPressEvent(event);
}

void MotionWindow::hideEvent(QHideEvent *event)
{
    m_controller.player().pause();
    m_clock.stop();
    clearCursors();
    QWidget::hideEvent(event);
}

void MotionWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        m_controller.player().pause();
        m_clock.stop();
        showState();
    }
    QWidget::changeEvent(event);
}

void MotionWindow::closeEvent(QCloseEvent *event)
{
    clearCursors();
    QWidget::closeEvent(event);
}
