#include "display/best_times_dialog.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>

#include "engine/grid.h"
#include "play/best_times_logic.h"
#include "ui/message_box.h"
#include "ui/twips.h"

namespace cw {
namespace {

constexpr int kMinWidth = 340;
constexpr int kMargin = 12;
constexpr int kPanelGap = 10;
constexpr int kButtonWidth = 96;

const char* const kLevelTabs[kLevelCount] = {"V. Easy", "Easy", "Medium", "Hard", "Devious"};
const char* const kPlaceNames[kPlaces] = {"1st", "2nd", "3rd", "4th", "5th"};

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // names are shown as typed, never as markup
  return label;
}

// A one-line label that ends a text too long for it with an ellipsis, never cutting a letter.
class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.drawText(area, static_cast<int>(alignment()), shown);
  }
};

QFrame* NewPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  panel->setBackgroundRole(QPalette::Base);
  return panel;
}

void SetBold(QWidget* widget, bool bold, int extraPoints = 0) {
  QFont font = widget->font();
  font.setBold(bold);
  if (extraPoints != 0) font.setPointSize(font.pointSize() + extraPoints);
  widget->setFont(font);
}

// Height a panel needs at the given width, allowing for word-wrapped lines.
int PanelHeight(const QWidget* panel, int width) {
  return panel->hasHeightForWidth() ? panel->heightForWidth(width) : panel->sizeHint().height();
}

}  // namespace

BestTimesDialog::BestTimesDialog(BestTimesTable& table, FinishedGame& state, int gameType,
                                 int currentLevel, QWidget* owner)
    : QDialog(owner),
      table_(table),
      currentLevel_(std::clamp(currentLevel, 0, kLevelCount - 1)),
      tableType_(gameType == kSuper ? kSuper : kClassic),
      tableLevel_(currentLevel_) {
  setObjectName("frmBestTimes");
  setWindowTitle("Best Times");
  setModal(true);

  lblTitle_ = NewLabel(this, "lblTitle");
  lblTitle_->setAlignment(Qt::AlignCenter);
  SetBold(lblTitle_, true, 2);

  tabLevel_ = new QTabBar(this);
  tabLevel_->setObjectName("tabLevel");
  tabLevel_->setExpanding(true);
  tabLevel_->setDrawBase(false);
  for (const char* name : kLevelTabs) tabLevel_->addTab(name);
  tabLevel_->setCurrentIndex(tableLevel_);

  BuildTablePanel();
  BuildYourTimePanel();

  cmdReset_ = new QPushButton("Reset Times", this);
  cmdReset_->setObjectName("cmdReset");
  cmdReset_->setAutoDefault(false);
  cmdClose_ = new QPushButton("Close", this);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setDefault(true);

  ShowTable();
  ShowYourTime(state);

  connect(tabLevel_, &QTabBar::currentChanged, this, [this](int index) {
    tableLevel_ = index;
    ShowTable();
  });
  connect(cmdReset_, &QPushButton::clicked, this, &BestTimesDialog::ResetTimes);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
  connect(txtName_, &QLineEdit::textChanged, this, &BestTimesDialog::StoreName);

  setFixedWidth(std::max(kMinWidth, tabLevel_->sizeHint().width() + 2 * kMargin));
  ArrangeControls();
}

void BestTimesDialog::BuildTablePanel() {
  picBestTimes_ = NewPanel(this, "picBestTimes");
  auto* grid = new QGridLayout(picBestTimes_);
  grid->setContentsMargins(12, 8, 12, 8);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(1, 1);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int place = 0; place < kPlaces; ++place) {
    QLabel* placeLabel =
        NewLabel(picBestTimes_, QString("lblPlace%1").arg(place), kPlaceNames[place]);
    // Long names end in an ellipsis at the panel's edge instead of widening the dialog.
    lblName_[place] = new ElidedLabel(picBestTimes_);
    lblName_[place]->setObjectName(QString("lblName%1").arg(place));
    lblName_[place]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblTime_[place] = NewLabel(picBestTimes_, QString("lblTime%1").arg(place));
    lblTime_[place]->setFont(fixed);
    lblTime_[place]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(placeLabel, place, 0);
    grid->addWidget(lblName_[place], place, 1);
    grid->addWidget(lblTime_[place], place, 2);
  }
}

void BestTimesDialog::BuildYourTimePanel() {
  picYourTime_ = NewPanel(this, "picYourTime");
  auto* grid = new QGridLayout(picYourTime_);
  grid->setContentsMargins(12, 8, 12, 10);
  grid->setVerticalSpacing(6);
  lblYourTimeHeading_ = NewLabel(picYourTime_, "lblYourTimeHeading", kYourTimeHeading);
  lblYourTimeHeading_->setAlignment(Qt::AlignCenter);
  lblYourTimeHeading_->setWordWrap(true);
  SetBold(lblYourTimeHeading_, true);
  lblLevel_ = NewLabel(picYourTime_, "lblLevel");
  lblYourTime_ = NewLabel(picYourTime_, "lblYourTime");
  lblYourTime_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  SetBold(lblYourTime_, true, 2);
  lblYourTime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblSubHeading_ = NewLabel(picYourTime_, "lblSubHeading");
  lblSubHeading_->setAlignment(Qt::AlignCenter);
  lblSubHeading_->setWordWrap(true);
  txtName_ = new QLineEdit(picYourTime_);
  txtName_->setObjectName("txtName");
  grid->addWidget(lblYourTimeHeading_, 0, 0, 1, 2);
  grid->addWidget(lblLevel_, 1, 0);
  grid->addWidget(lblYourTime_, 1, 1);
  grid->addWidget(lblSubHeading_, 2, 0, 1, 2);
  grid->addWidget(txtName_, 3, 0, 1, 2);
}

void BestTimesDialog::ShowYourTime(FinishedGame& state) {
  if (state.FinishTime == 0) {
    picYourTime_->hide();
    return;
  }
  lblLevel_->setText(LevelName(currentLevel_));
  lblYourTime_->setText(QString::fromStdString(FormatTime(state.FinishTime)));
  const int finishTime = state.FinishTime;
  const FinishOutcome outcome = EnterFinishTime(table_, state, tableType_, currentLevel_);
  lblYourTimeHeading_->setText(QString::fromStdString(outcome.Heading));
  lblSubHeading_->setText(QString::fromStdString(outcome.SubHeading));
  // A time that did not qualify has nothing to say below it: no empty line.
  lblSubHeading_->setVisible(!outcome.SubHeading.empty());
  newPlace_ = outcome.NewPlace;
  if (newPlace_ < 0) {
    txtName_->hide();
    return;
  }
  changes_.push_back({BestTimesChange::Kind::kEntry, tableType_, currentLevel_, finishTime, {}});
  cmdReset_->setEnabled(false);
  txtName_->setFocus();
  ShowTable();  // so the new time already stands in its place
}

void BestTimesDialog::ShowTable() {
  lblTitle_->setText(QString::fromStdString(BestTimesTitle(tableType_)));
  const auto& names = table_.BestNames[tableType_ - 1][tableLevel_];
  const auto& times = table_.BestTimes[tableType_ - 1][tableLevel_];
  for (int place = 0; place < kPlaces; ++place) {
    const QString name = QString::fromStdString(names[place]);
    lblName_[place]->setText(QString::fromStdString(PlaceNameText(names[place])));
    lblName_[place]->setToolTip(name);
    lblTime_[place]->setText(QString::fromStdString(PlaceTimeText(times[place])));
    const bool isNewEntry = place == newPlace_ && tableLevel_ == currentLevel_;
    SetBold(lblName_[place], isNewEntry);
    SetBold(lblTime_[place], isNewEntry);
  }
}

void BestTimesDialog::StoreName(const QString& text) {
  if (newPlace_ < 0) return;
  table_.BestNames[tableType_ - 1][currentLevel_][newPlace_] = text.toStdString();
  changes_.front().name = text.toStdString();
  if (tableLevel_ == currentLevel_) ShowTable();
}

void BestTimesDialog::ResetTimes() {
  if (ui::CentredMsgBox("Reset all scores and names?", kMbYesNoQuestion, this) == kIdYes) {
    table_.Reset(tableType_, tableLevel_);
    changes_.push_back({BestTimesChange::Kind::kReset, tableType_, tableLevel_, 0, {}});
  }
  ShowTable();
}

void BestTimesDialog::ArrangeControls() {
  const int inner = width() - 2 * kMargin;
  int y = kMargin;
  lblTitle_->setGeometry(kMargin, y, inner, lblTitle_->sizeHint().height());
  y += lblTitle_->height() + 8;
  tabLevel_->setGeometry(kMargin, y, inner, tabLevel_->sizeHint().height());
  y += tabLevel_->height();
  picBestTimes_->setGeometry(kMargin, y, inner, PanelHeight(picBestTimes_, inner));
  y += picBestTimes_->height() + kPanelGap;
  picYourTime_->setGeometry(kMargin, y, inner, PanelHeight(picYourTime_, inner));

  // The buttons sit 100 twips below whichever panel is showing, and the dialog ends 100
  // twips below them.
  const QWidget* lowest = picYourTime_->isHidden() ? picBestTimes_ : picYourTime_;
  const int buttonTop = lowest->y() + lowest->height() + ui::ToPixels(100);
  const int buttonWidth =
      std::max({kButtonWidth, cmdReset_->sizeHint().width(), cmdClose_->sizeHint().width()});
  const int buttonHeight = cmdClose_->sizeHint().height();
  cmdReset_->setGeometry(kMargin, buttonTop, buttonWidth, buttonHeight);
  cmdClose_->setGeometry(width() - kMargin - buttonWidth, buttonTop, buttonWidth, buttonHeight);
  const int dialogHeight = buttonTop + buttonHeight + ui::ToPixels(100);
  if (minimumHeight() != dialogHeight || maximumHeight() != dialogHeight) {
    setFixedHeight(dialogHeight);
  }
}

void BestTimesDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ArrangeControls();
}

void BestTimesDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The rule along the bottom edge, 15 twips above it.
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));
  const int y = height() - ui::ToPixels(ui::kTwipsPerPixel);
  painter.drawLine(0, y, width(), y);
}

}  // namespace cw
