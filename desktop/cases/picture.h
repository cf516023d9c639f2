#pragma once
// The drawings of the windows are SVG resources rendered at the size of their place.

#include <QPixmap>
#include <QString>

QPixmap svgPicture(const QString &resource, const QSize &size);

class QWidget;

// Every label of the form whose "picture" property names a drawing shows that
// drawing at the label's size; the forms say which, for every face.
void showPictures(QWidget *form);
