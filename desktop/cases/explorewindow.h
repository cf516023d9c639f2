#pragma once
// "Исследовать": a small window beside a case window with one slider per
// parameter. Moving a slider types its short exact text into the case
// window's edit and shows the display those values would draw as a dashed
// overlay on every view; "Отобразить" (or Enter) then runs the ordinary
// display. The case workspace's explore panel decides ranges, texts and the
// preview; the workspace shows the preview in the motion window too.

#include "caseworkspace.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class CaseForm;
class ImgGraphView;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

class ExploreWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExploreWindow(CaseForm &window);

    QSlider *sliderOf(int tag) const;
    QToolButton *snapButtonOf(int tag) const;
    // The slider's caption: its edit's label.
    QLabel *labelOf(int tag) const;
    QLabel *refusalLabel() const { return m_refusal; }
    // What ◆ said of the value it went to.
    QLabel *noteLabel() const { return m_note; }
    // Moves the slider of a Tag as the student would, snapping or not.
    void slideTo(int tag, int position, bool snap = false);
    // ◆: the slider to its nearest notable value, however far, saying which.
    void snapNearest(int tag);
    // The display with the edits' texts: each edit is left in turn, then
    // "Отобразить" runs as from the menu.
    void display();
    // Shows the workspace's preview: the refusal, the dashed curves.
    void showPreview();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Opens the workspace's panel with the edits' texts as the student sees them.
    void open();
    const ExplorePanel &panel() const { return *m_workspace.explore(); }
    void placeSliders();

    CaseForm &m_window;
    CaseWorkspace &m_workspace;
    // The views go with the case window, which may be closing before this one.
    std::vector<QPointer<ImgGraphView>> m_views;
    std::map<int, QSlider *> m_sliders;
    std::map<int, QToolButton *> m_snaps;
    std::map<int, QLabel *> m_labels;
    QLabel *m_refusal;
    QLabel *m_note;
};
