#include "display/options_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/colour.h"
#include "ui/common_dialog.h"

namespace cw {
namespace {

// Ordinary cells are white, so a white given colour would hide which cells are givens.
constexpr int32_t kNearWhite = 0xFEFEFE;

QFrame* Swatch(const char* name, QWidget* parent) {
  auto* swatch = new QFrame(parent);
  swatch->setObjectName(name);
  swatch->setFrameShape(QFrame::Panel);
  swatch->setFrameShadow(QFrame::Sunken);
  swatch->setFixedSize(60, 22);
  swatch->setAutoFillBackground(true);
  swatch->setCursor(Qt::PointingHandCursor);
  return swatch;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

OptionsDialog::OptionsDialog(const DisplaySettings& current, ApplyFunction apply, QWidget* parent)
    : QDialog(parent),
      apply_(std::move(apply)),
      picGridColour_(Swatch("picGridColour", this)),
      picGivenColour_(Swatch("picGivenColour", this)),
      lblNumberFont_(new QLabel(this)),
      chkFollow_(new QCheckBox("Number follows mouse", this)),
      chkShapeMarks_(new QCheckBox("Mark mistakes by shape too", this)),
      chkPlaceTyped_(new QCheckBox("Place typed digits at the cursor", this)),
      highlightDigit_(new QCheckBox("Highlight the selected digit on the board", this)),
      shadeCursorLines_(new QCheckBox("Shade the cursor's row, column and box", this)),
      resumeGame_(new QCheckBox("Resume an unfinished game when Cellwright starts", this)) {
  setObjectName("frmOptions");
  setWindowTitle("Options");
  lblNumberFont_->setObjectName("lblNumberFont");
  lblNumberFont_->setFrameShape(QFrame::Panel);
  lblNumberFont_->setFrameShadow(QFrame::Sunken);
  lblNumberFont_->setCursor(Qt::PointingHandCursor);
  lblNumberFont_->setMinimumWidth(140);
  chkFollow_->setObjectName("chkFollow");
  chkShapeMarks_->setObjectName("chkShapeMarks");
  chkPlaceTyped_->setObjectName("chkPlaceTyped");
  highlightDigit_->setObjectName("highlightDigit");
  shadeCursorLines_->setObjectName("shadeCursorLines");
  resumeGame_->setObjectName("resumeGame");
  for (QWidget* clickable :
       {static_cast<QWidget*>(picGridColour_), static_cast<QWidget*>(picGivenColour_),
        static_cast<QWidget*>(lblNumberFont_)})
    clickable->installEventFilter(this);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Grid colour:", this), 0, 0);
  grid->addWidget(picGridColour_, 0, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel("Given numbers colour:", this), 1, 0);
  grid->addWidget(picGivenColour_, 1, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel("Number font:", this), 2, 0);
  grid->addWidget(lblNumberFont_, 2, 1);
  grid->addWidget(chkFollow_, 3, 0, 1, 2);
  grid->addWidget(chkShapeMarks_, 4, 0, 1, 2);
  grid->addWidget(chkPlaceTyped_, 5, 0, 1, 2);
  grid->addWidget(highlightDigit_, 6, 0, 1, 2);
  grid->addWidget(shadeCursorLines_, 7, 0, 1, 2);
  grid->addWidget(resumeGame_, 8, 0, 1, 2);

  QPushButton* restore = Button("cmdRestore", "Restore Defaults", this);
  QPushButton* applyButton = Button("cmdApply", "Apply", this);
  QPushButton* ok = Button("cmdOK", "OK", this);
  QPushButton* cancel = Button("cmdCancel", "Cancel", this);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {restore, applyButton, ok, cancel}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(restore, &QPushButton::clicked, this, [this] { Show(DisplaySettings{}); });
  connect(applyButton, &QPushButton::clicked, this, [this] { apply_(Edited()); });
  connect(ok, &QPushButton::clicked, this, [this] {
    apply_(Edited());
    accept();
  });
  // QDialog's Escape key rejects, which is Cancel.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Show(current);
}

void OptionsDialog::Show(const DisplaySettings& settings) {
  givenColour_ = settings.GivenColour;
  gridColour_ = settings.GridColour;
  Paint(picGivenColour_, givenColour_);
  Paint(picGridColour_, gridColour_);
  lblNumberFont_->setText(QString::fromStdString(settings.NumberFont) + " ");
  chkFollow_->setChecked(settings.NumberFollowsMouse);
  chkShapeMarks_->setChecked(settings.MarkMistakesByShape);
  chkPlaceTyped_->setChecked(settings.PlaceTypedDigits);
  highlightDigit_->setChecked(settings.HighlightDigit);
  shadeCursorLines_->setChecked(settings.ShadeCursorLines);
  resumeGame_->setChecked(settings.ResumeGame);
}

DisplaySettings OptionsDialog::Edited() const {
  DisplaySettings edited;
  edited.GridColour = gridColour_;
  edited.GivenColour = givenColour_;
  edited.NumberFont = lblNumberFont_->text().trimmed().toStdString();
  edited.NumberFollowsMouse = chkFollow_->isChecked();
  edited.MarkMistakesByShape = chkShapeMarks_->isChecked();
  edited.PlaceTypedDigits = chkPlaceTyped_->isChecked();
  edited.HighlightDigit = highlightDigit_->isChecked();
  edited.ShadeCursorLines = shadeCursorLines_->isChecked();
  edited.ResumeGame = resumeGame_->isChecked();
  return edited;
}

void OptionsDialog::Paint(QFrame* swatch, int32_t colour) {
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, ui::ToQColor(colour));
  swatch->setPalette(palette);
}

void OptionsDialog::PickColour(QFrame* swatch, int32_t& colour) {
  const std::optional<int32_t> chosen = ui::Dialogs().ChooseColour(this, colour);
  if (!chosen) return;
  colour = *chosen;
  if (swatch == picGivenColour_ && colour == kWhite) colour = kNearWhite;
  Paint(swatch, colour);
}

void OptionsDialog::PickFont() {
  const std::optional<QString> chosen =
      ui::Dialogs().ChooseFont(this, lblNumberFont_->text().trimmed());
  if (chosen) lblNumberFont_->setText(*chosen + " ");
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(watched, event);
  if (watched == picGridColour_) PickColour(picGridColour_, gridColour_);
  if (watched == picGivenColour_) PickColour(picGivenColour_, givenColour_);
  if (watched == lblNumberFont_) PickFont();
  return true;
}

}  // namespace cw
