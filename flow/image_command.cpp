#include "flow/image_command.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "display/panel_picture.h"
#include "flow/command_table.h"
#include "ui/common_dialog.h"
#include "ui/message_box.h"
#include "ui/whole_file.h"

namespace cw {

QString WriteImage(const QImage& image, const QString& fileName) {
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  const char* format = fileName.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  if (!image.save(&buffer, format))
    return QCoreApplication::translate("cw::ImageCommand", "The picture could not be encoded.");
  QString error;
  if (!ui::ReplaceWholeFile(fileName, encoded, error)) return error;
  return {};
}

ImageCommand::ImageCommand(CommandTable& commands, QWidget& panel, QSize canvas, QWidget& window)
    : QObject(&window), panel_(panel), canvas_(canvas), window_(window) {
  commands.On(Command::kSaveImage, [this] { Run(); });
}

void ImageCommand::Run() {
  const std::optional<QString> name =
      ui::Dialogs().SaveFileName(&window_, tr("Save as Image"), tr(kImageFilter));
  if (!name) return;
  const QImage image = FittedOnCanvas(PanelPixels(panel_), canvas_);
  const QString failure = WriteImage(image, *name);
  if (!failure.isEmpty())
    ui::ShowMessage(tr("Error saving image: %1").arg(failure), MessageKind::Plain, &window_);
}

}  // namespace cw
