#include "flow/image_command.h"

#include <QImage>
#include <QSaveFile>
#include <QWidget>

#include "display/panel_picture.h"
#include "flow/command_table.h"
#include "ui/common_dialog.h"
#include "ui/message_box.h"

namespace cw {

QString WriteImage(const QImage& image, const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const char* format = fileName.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  if (!image.save(&file, format)) {
    const QString reason = file.error() != QFileDevice::NoError
                               ? file.errorString()
                               : QStringLiteral("The picture could not be encoded.");
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

ImageCommand::ImageCommand(CommandTable& commands, QWidget& panel, const QWidget& canvas,
                           QWidget& window)
    : QObject(&window), panel_(panel), canvas_(canvas), window_(window) {
  commands.On(Command::kSaveImage, [this] { Run(); });
}

void ImageCommand::Run() {
  const std::optional<QString> name =
      ui::Dialogs().SaveFileName(&window_, "Save as Image", kImageFilter);
  if (!name) return;
  const QImage image = FittedOnCanvas(PanelPixels(panel_), canvas_.size());
  const QString failure = WriteImage(image, *name);
  if (!failure.isEmpty()) ui::CentredMsgBox("Error saving image: " + failure, kMbOk, &window_);
}

}  // namespace cw
