// The picture of the print panel that Print and Save as Image output: the panel's own pixels
// as the window shows them (pause cover, red digits, marks and the digit that follows the
// pointer included), placed at natural size or scaled into a canvas.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QWidget;

namespace cw {

// The panel's pixels, rendered by Qt from the widget and its children, without a hint's marks.
QImage PanelPixels(QWidget& panel);

// Where a picture of size source lands in an area of size target: at natural size, centred.
QRectF CentredRect(QSizeF source, QSizeF target);
// Scaled to fill target in one direction with its aspect ratio kept, centred in the other.
QRectF FittedRect(QSizeF source, QSizeF target);

// A white canvas of the given size with the picture scaled into it (FittedRect).
QImage FittedOnCanvas(const QImage& picture, QSize canvas);

}  // namespace cw
