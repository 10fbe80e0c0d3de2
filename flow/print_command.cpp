#include "flow/print_command.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "display/panel_picture.h"
#include "flow/command_table.h"
#include "ui/common_dialog.h"
#include "ui/message_box.h"

namespace cw {

PrintCommand::PrintCommand(CommandTable& commands, QWidget& panel, QWidget& window)
    : QObject(&window), panel_(panel), window_(window) {
  commands.On(Command::kPrint, [this] { Run(); });
}

void PrintCommand::Run() {
  QPrinter printer(QPrinter::HighResolution);
  if (!ui::Dialogs().ChoosePrinter(&window_, printer)) return;
  const QString failure = PrintPanel(printer);
  if (!failure.isEmpty())
    ui::ShowMessage(tr("Error printing: %1").arg(failure), MessageKind::Plain, &window_);
}

QString PrintCommand::PrintPanel(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    return printer.outputFileName().isEmpty()
               ? tr("The printer could not be started.")
               : tr("Cannot write the file %1.").arg(printer.outputFileName());
  }
  // Natural size: as many inches on paper as on a screen of the panel's resolution, drawn at
  // the printer's own resolution.
  const double scale = static_cast<double>(printer.resolution()) / panel_.logicalDpiX();
  const QSizeF size = QSizeF(panel_.size()) * scale;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  painter.translate(CentredRect(size, page.size()).topLeft());
  painter.scale(scale, scale);
  PaintPanel(panel_, painter);
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return tr("The page could not be sent to the printer.");
  return {};
}

}  // namespace cw
