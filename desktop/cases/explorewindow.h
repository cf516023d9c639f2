#pragma once
// "Исследовать": a small window beside a case window with one slider per
// parameter. Moving a slider types its short exact text into the case
// window's edit and shows the display those values would draw as a dashed
// overlay on every view; "Отобразить" (or Enter) then runs the ordinary
// display. The engine's ExplorePanel decides ranges, texts and the preview.

#include "explorepanel.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class CaseForm;
class GraphMenu;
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
    // Moves the slider of a Tag as the student would, snapping or not.
    void slideTo(int tag, int position, bool snap = false);
    // The display with the edits' texts: each edit is left in turn, then
    // "Отобразить" runs as from the menu.
    void display();
    // The preview of the sliders' values again, once a slider has moved (the
    // motion window opened meanwhile follows it too).
    void repeatPreview();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showPreview();
    void clearOverlay();
    void typedInto(int tag, const QString &text);
    void placeSliders();

    CaseForm &m_window;
    // The case window's tools, which hold the motion window; they go with
    // the case window, which may be closing before this one.
    QPointer<GraphMenu> m_tools;
    ExplorePanel m_panel;
    // The views go with the case window, which may be closing before this one.
    std::vector<QPointer<ImgGraphView>> m_views;
    std::map<int, QSlider *> m_sliders;
    std::map<int, QToolButton *> m_snaps;
    std::map<int, QLabel *> m_labels;
    QLabel *m_refusal;
    // A slider or an edit has moved since the panel opened or displayed.
    bool m_previewing = false;
};
