#pragma once
// "Журнал построений": a small window beside a case window listing its runs,
// each with a colour swatch and its parameters, and under it the table of
// measured against theoretical values. It follows the window's journal.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CaseWindow;
class QTreeWidget;

class JournalWindow : public QWidget {
    Q_OBJECT
public:
    JournalWindow(CaseWindow &engine, QWidget *caseWindow);

    // Rebuilds the list from the journal as it is now.
    void refresh();
    // Lines shown above the runs (a measurement and its fit); none: nothing.
    void setExtraLines(std::function<std::vector<std::string>()> lines) { m_extra = std::move(lines); }
    QTreeWidget *table() const { return m_table; }

protected:
    // The headings wrap anew to the width.
    void resizeEvent(QResizeEvent *event) override;

private:
    int headingWidth() const;

    CaseWindow &m_engine;
    QTreeWidget *m_table;
    std::function<std::vector<std::string>()> m_extra;
};
