// The Save as Image command: the print panel as the window shows it, scaled into a canvas of
// the Classic panel's size and written as a Windows bitmap, or as PNG when the name ends in
// ".png". The name is used as chosen; no extension is added.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QImage;
class QWidget;

namespace cw {

class CommandTable;

// The save dialog's choice of formats.
inline constexpr const char* kImageFilter =
    QT_TRANSLATE_NOOP("cw::ImageCommand", "Bitmap File (*.bmp);;PNG image (*.png)");

// Writes image to fileName, replacing any file there only once the whole picture is written.
// The reason it failed, or empty.
QString WriteImage(const QImage& image, const QString& fileName);

class ImageCommand : public QObject {
  Q_OBJECT

 public:
  // panel and window must outlive the command. Every picture is scaled into a canvas of the
  // given size.
  ImageCommand(CommandTable& commands, QWidget& panel, QSize canvas, QWidget& window);

  void Run();

 private:
  QWidget& panel_;
  QSize canvas_;
  QWidget& window_;
};

}  // namespace cw
