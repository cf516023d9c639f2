#pragma once
// "Движение": a tool window beside a case window showing the setup in motion
// at the time of a run of the journal, with the player's controls, and the
// time cursor over every view of the case window while it is open. The case
// workspace decides; this window shows its motion controller and forwards acts.

#include "caseworkspace.h"
#include "motioncontroller.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

class CaseForm;
class ImgGraphView;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class MotionWindow : public QWidget {
    Q_OBJECT
public:
    explicit MotionWindow(CaseForm &window);
    ~MotionWindow() override;

    // Shows what the workspace's motion controller holds now.
    void refresh();
    // The controller while the window is open.
    MotionController &controller();

    // The parts a test drives as a user would.
    QPushButton *playButton() const { return m_play; }
    QPushButton *rewindButton() const { return m_rewind; }
    QComboBox *speedBox() const { return m_speed; }
    QComboBox *runBox() const { return m_runs; }
    QSlider *slider() const { return m_slider; }
    QLabel *timeLabel() const { return m_time; }
    QWidget *stage() const { return m_stage; }
    QPushButton *sweepButton() const { return m_sweepButton; }
    QComboBox *rateBox() const { return m_rate; }
    QLabel *sweepLabel() const { return m_sweepText; }

    // One frame of the clock: the time moves on by the real time elapsed.
    void tick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Whether a key is the player's; acts on it when it is.
    bool playerKey(QKeyEvent *event);
    // Shows the controller's state: the picture, the controls, the cursors.
    void showState();
    void showCursors();
    void clearCursors();
    void startClock();

    CaseForm &m_window;
    CaseWorkspace &m_workspace;
    // What the run chooser lists now.
    std::vector<MotionController::Entry> m_entries;
    QWidget *m_stage;
    QPushButton *m_play;
    QPushButton *m_rewind;
    QComboBox *m_speed;
    QSlider *m_slider;
    QLabel *m_time;
    QComboBox *m_runs;
    QPushButton *m_sweepButton;
    QComboBox *m_rate;
    QLabel *m_sweepText;
    QTimer m_clock;
    QElapsedTimer m_elapsed;
    bool m_updating = false;
    // The case window's views; a view may go before this window when the
    // case window is destroyed.
    std::vector<QPointer<ImgGraphView>> m_views;
};
