/*
 * Keeps three things in step: the sliders here, the edits of the case window and the explore panel
 * of the workspace. A slider move, a snap or typing in an edit goes to the workspace first, and
 * the text it settles on for a slider is then written into the edit. On the way back, showPreview
 * sets the sliders from the panel and gives the views their dashed curves. Showing the window
 * opens the panel and hiding it closes it, so panel(), which dereferences it, needs an open one.
 */
#include "explorewindow.h"

#include "caseform.h"
#include "formcaptions.h"
#include "imggraphview.h"
#include "viewmenu.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A slider with a mark under each notable value besides its even ticks.
class NotableSlider : public QSlider {
public:
    explicit NotableSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}
    std::vector<int> notables; // positions

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The ordinary slider is painted first, so the marks lie on top of it.
        QSlider::paintEvent(event);
        if (notables.empty())
            return;
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int span = groove.width() - handle.width();
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xa0, 0, 0));
        for (int position : notables) {
            // The centre of the handle travels less than the groove's full width, by half a handle
            // at each end, so marks are placed on that shorter span. With a groove from 0 to 210,
            // a handle of 10 and a range of 0 to 100, position 50 gives 0 + 5 + 100 = 105, just
            // where the handle's centre stands.
            const int x = groove.left() + handle.width() / 2 +
                          QStyle::sliderPositionFromValue(minimum(), maximum(), position, span);
            const int y = height() - 1;
            painter.drawPolygon(QPolygon({QPoint(x, y - 5), QPoint(x - 4, y), QPoint(x + 4, y)}));
        }
    }
};

} // namespace

ExploreWindow::ExploreWindow(CaseForm &window)
    : QWidget(&window, Qt::Tool), m_window(window), m_workspace(window.workspace()), m_refusal(new QLabel(this)),
      m_note(new QLabel(this))
{
    setWindowTitle(QString::fromStdString(toolWindowTitle(ToolWindow::Explore, window.windowTitle().toStdString())));
    for (ImgGraphView *view : window.graphViews())
        m_views.emplace_back(view);
    // Must come before the rows are built: the loop below asks the panel which tags have a slider
    // and how many steps each has.
    open();

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    const QLabel *heading = nullptr;
    // In the form's reading order, each slider captioned as its edit, under
    // its column's heading where the form has them.
    for (const FormCaption &caption : formCaptions(window)) {
        const int tag = caption.edit->property("tag").toInt();
        const SliderModel *s = panel().slider(tag);
        // An edit the panel has no slider for gets no row.
        if (!s)
            continue;
        // Neighbouring captions with the same heading share one title row. A caption without a
        // heading keeps the previous one in force, and its accessible name carries that heading
        // too.
        if (caption.heading && caption.heading != heading) {
            heading = caption.heading;
            // Bold and underlined as on the form; its bright colours are too
            // faint on the panel for small text.
            auto *title = new QLabel(heading->text(), this);
            title->setStyleSheet(QStringLiteral("font-weight: bold; text-decoration: underline;"));
            grid->addWidget(title, row++, 0, 1, 3);
        }
        auto *label = new QLabel(caption.label ? caption.label->text() : QString::fromStdString(s->label), this);
        auto *slider = new NotableSlider(this);
        slider->setObjectName(QStringLiteral("slider_") + QString::fromStdString(s->label));
        slider->setAccessibleName((heading ? heading->text() + QLatin1Char(' ') : QString()) + label->text());
        slider->setRange(0, s->steps);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setMinimumWidth(260);
        auto *snap = new QToolButton(this);
        snap->setText(QStringLiteral("◆"));
        label->setBuddy(slider);
        grid->addWidget(label, row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(snap, row, 2);
        m_sliders[tag] = slider;
        m_snaps[tag] = snap;
        m_labels[tag] = label;
        // valueChanged also fires when code moves the slider, not just the mouse or keys;
        // placeSliders therefore blocks it while it sets positions.
        connect(slider, &QSlider::valueChanged, this, [this, tag](int position) {
            // Shift held while dragging snaps to a notable value within reach.
            slideTo(tag, position, QApplication::keyboardModifiers() & Qt::ShiftModifier);
        });
        connect(snap, &QToolButton::clicked, this, [this, tag] {
            snapNearest(tag);
        });
        // textEdited comes only from the user's typing. The setText calls in slideTo and
        // snapNearest do not raise it, so a slider's own text is not reported back as typed.
        connect(caption.edit, &QLineEdit::textEdited, this,
                [this, tag](const QString &text) { m_workspace.type(tag, text.toStdString()); });
        ++row;
    }
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    m_refusal->setStyleSheet(QStringLiteral("color: #a00000"));
    m_refusal->setWordWrap(true);
    layout->addWidget(m_refusal);
    auto *show = new QPushButton(QStringLiteral("Отобразить"), this);
    connect(show, &QPushButton::clicked, this, &ExploreWindow::display);
    layout->addWidget(show);
    // Needs the finished maps: it looks up both the slider and the snap button of a tag.
    placeSliders();
}

QSlider *ExploreWindow::sliderOf(int tag) const
{
    const auto it = m_sliders.find(tag);
    return it == m_sliders.end() ? nullptr : it->second;
}

QLabel *ExploreWindow::labelOf(int tag) const
{
    const auto it = m_labels.find(tag);
    return it == m_labels.end() ? nullptr : it->second;
}

QToolButton *ExploreWindow::snapButtonOf(int tag) const
{
    const auto it = m_snaps.find(tag);
    return it == m_snaps.end() ? nullptr : it->second;
}

void ExploreWindow::open()
{
    // What the student sees in the edits, not what was last read from them.
    std::map<int, std::string> texts;
    // Tags without an edit in this window are left out of the map rather than sent as empty texts.
    for (int tag : m_window.engine().tags())
        if (QLineEdit *edit = m_window.editOfTag(tag))
            texts[tag] = edit->text().toStdString();
    m_workspace.openExplore(texts);
    m_note->clear();
}

// The sliders where the panel holds them, the tips naming the notable values.
void ExploreWindow::placeSliders()
{
    // The panel may be closed while the widgets still exist; the sliders then stay as they are.
    if (!m_workspace.explore())
        return;
    for (const SliderModel &s : panel().sliders()) {
        QSlider *slider = sliderOf(s.tag);
        if (!slider)
            continue;
        // Without this, setRange or setValue could emit valueChanged and run slideTo, which would
        // replace what the student typed in the edit with the text of the slider's position.
        const QSignalBlocker quiet(slider);
        slider->setRange(0, s.steps);
        slider->setValue(panel().position(s.tag));
        // About ten ticks: 200 steps give one every 20. With 7 steps the division gives 0, which
        // Qt takes as leave to choose the interval itself, so 1 is the least.
        slider->setTickInterval(std::max(1, s.steps / 10));
        // The cast holds because the constructor puts nothing but NotableSlider objects into
        // m_sliders; keep it so if another kind of slider is added.
        auto *marked = static_cast<NotableSlider *>(slider);
        marked->notables.clear();
        // The marks are kept as slider positions, so a value that falls between two steps is
        // marked at the nearest one.
        for (const NotableValue &n : s.notables)
            marked->notables.push_back(s.nearestPosition(n.value));
        marked->update();
        QString tip;
        for (const NotableValue &n : s.notables)
            tip += QString::fromStdString(notableText(n)) + "\n";
        // at() finds its entry because the constructor fills m_snaps together with m_sliders for
        // every row.
        m_snaps.at(s.tag)->setEnabled(!s.notables.empty());
        m_snaps.at(s.tag)->setToolTip(tip.isEmpty() ? QStringLiteral("нет особых значений")
                                                    : QStringLiteral("К особому значению:\n") + tip.trimmed());
        slider->setAccessibleDescription(QString::fromStdString(s.label + " = " + panel().text(s.tag)));
    }
}

// The workspace turns the position into text, and with snap it may settle on another value than
// the position asked for; the edit gets the text it returns, not one computed here.
void ExploreWindow::slideTo(int tag, int position, bool snap)
{
    const std::string text = m_workspace.slide(tag, position, snap);
    if (QLineEdit *edit = m_window.editOfTag(tag))
        edit->setText(QString::fromStdString(text));
}

void ExploreWindow::snapNearest(int tag)
{
    // The search starts from where the slider stands now. An empty answer means no move was made,
    // and both the edit and the earlier note are left alone.
    const std::string said = m_workspace.snapNearest(tag, m_sliders.at(tag)->value());
    if (said.empty())
        return;
    // The answer is a sentence for the note; the value itself is read back from the panel.
    if (QLineEdit *edit = m_window.editOfTag(tag))
        edit->setText(QString::fromStdString(panel().text(tag)));
    m_note->setText(QString::fromStdString(said));
}

// Preview views and graph views are matched by index, so both must keep the same order. A view
// with no counterpart, or with no preview at all, is still given an empty list, so that old curves
// do not stay on it.
void ExploreWindow::showPreview()
{
    placeSliders();
    const std::optional<Preview> &preview = m_workspace.preview();
    m_refusal->setText(preview ? QString::fromStdString(preview->refusal) : QString());
    for (size_t i = 0; i < m_views.size(); ++i) {
        // The pointer turns null once its view has been destroyed.
        if (!m_views[i])
            continue;
        std::vector<OverlaySegment> segments;
        // The segments are scaled to the graph's own size, not to the size of the widget.
        if (preview && i < preview->views.size() && m_views[i]->graph())
            segments = overlaySegments(preview->views[i], m_views[i]->graph()->Width(), m_views[i]->graph()->Height());
        m_views[i]->setOverlay(std::move(segments));
    }
}

void ExploreWindow::display()
{
    // The test is whether a tag came back, not its value, so a refused edit with tag 0 gets the
    // focus as well.
    if (const std::optional<int> refused = m_workspace.commit())
        if (QLineEdit *edit = m_window.editOfTag(*refused))
            edit->setFocus();
}

void ExploreWindow::keyPressEvent(QKeyEvent *event)
{
    // Return is the main key and Enter the one on the keypad; both are consumed here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        display();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExploreWindow::showEvent(QShowEvent *event)
{
    // The edits may have changed while the window was hidden, so their texts are read afresh at
    // each showing.
    open();
    QWidget::showEvent(event);
}

void ExploreWindow::hideEvent(QHideEvent *event)
{
    // Ends the panel that open() began; panel() must not be used from here until the next showing.
    m_workspace.closeExplore();
    QWidget::hideEvent(event);
}
