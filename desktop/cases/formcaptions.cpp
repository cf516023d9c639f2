/*
 * Hands editCaptions a plain record of the form's labels, headings and tagged edits, then turns
 * the names in its answer back into widget pointers. The object name alone ties a record to its
 * widget.
 */
#include "formcaptions.h"

#include "formlabels.h"

#include <QLabel>
#include <QLineEdit>

#include <map>

std::vector<FormCaption> formCaptions(QWidget &form)
{
    std::vector<FormWidget> widgets;
    std::map<std::string, QWidget *> byName;
    auto add = [&](QWidget *w, FormWidget::Kind kind) {
        // Mapped to the form, so that widgets nested in different containers share one coordinate
        // system.
        const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
        widgets.push_back({w->objectName().toStdString(), kind, r.x(), r.y(), r.width(), r.height()});
        byName[widgets.back().name] = w;
    };
    for (QLabel *l : form.findChildren<QLabel *>())
        if (!l->text().isEmpty())
            add(l, l->styleSheet().contains(QLatin1String("underline")) ? FormWidget::Kind::Heading
                                                                           : FormWidget::Kind::Label);
    // An edit without a "tag" property is left out, so it gets no caption.
    for (QLineEdit *e : form.findChildren<QLineEdit *>())
        if (e->property("tag").isValid())
            add(e, FormWidget::Kind::Edit);

    auto find = [&](const std::string &name) -> QWidget * {
        const auto it = byName.find(name);
        // An empty or unknown name gives null, which reaches the caller as a missing label or
        // heading.
        return name.empty() || it == byName.end() ? nullptr : it->second;
    };
    std::vector<FormCaption> out;
    for (const EditCaption &c : editCaptions(widgets))
        out.push_back({static_cast<QLineEdit *>(find(c.edit)), static_cast<QLabel *>(find(c.label)),
                       static_cast<QLabel *>(find(c.heading))});
    return out;
}
