// The print panel as Print and Save as Image output it: painted as the window shows it (pause
// cover, red digits, marks and the digit that follows the pointer included) but without the
// board's keyboard cursor and highlights, drawn through a painter on paper at the printer's
// resolution, or as pixels placed at natural size or scaled into a canvas.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QWidget;

namespace cw {

// The panel's pixels, rendered by Qt from the widget and its children, without a hint's marks.
QImage PanelPixels(QWidget& panel);
// Paints the panel and its children through painter, whose transform places and scales it:
// on a printer every line and digit stays a drawing, not a bitmap.
void PaintPanel(QWidget& panel, QPainter& painter);

// Where a picture of size source lands in an area of size target: at natural size, centred.
QRectF CentredRect(QSizeF source, QSizeF target);
// Scaled to fill target in one direction with its aspect ratio kept, centred in the other.
QRectF FittedRect(QSizeF source, QSizeF target);

// A white canvas of the given size with the picture scaled into it (FittedRect).
QImage FittedOnCanvas(const QImage& picture, QSize canvas);

}  // namespace cw
