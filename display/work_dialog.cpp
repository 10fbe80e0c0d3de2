#include "display/work_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace cw {

WorkDialog::WorkDialog(const QString& title, QWidget* parent)
    : QDialog(parent), text_(new QLabel(this)), bar_(new QProgressBar(this)) {
  setObjectName("workDialog");
  setWindowTitle(title);
  setWindowModality(Qt::WindowModal);
  text_->setObjectName("workText");
  // Room for the longest text, so the box does not jump as the figures grow.
  text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 36);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void WorkDialog::Show(const QString& text, int done, int total) {
  text_->setText(text);
  bar_->setRange(0, total);
  bar_->setValue(done);
}

QString WorkDialog::Text() const {
  return text_->text();
}

}  // namespace cw
