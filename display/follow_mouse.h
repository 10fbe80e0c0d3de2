// The digit that follows the pointer over the board: a small bold label just above the pointer
// that shows what a left click there would place. It stays inside the board, hides half a
// second after the pointer rests and at once when the pointer leaves the board.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>

class QLabel;
class QWidget;

namespace cw {

// The label's top-left corner for a pointer at pointer, all in twips relative to the board:
// just above the pointer, at its horizontal position, its right and bottom edges kept 30 twips
// inside the board's. There is no lower bound: near the top the board clips the label.
QPoint FollowLabelCorner(QPoint pointer, QSize label, QSize board);

class FollowMouse : public QObject {
  Q_OBJECT

 public:
  // How long the pointer may rest before the label hides.
  static constexpr int kRestMs = 500;

  // The label lives on board, which must outlive this.
  explicit FollowMouse(QWidget& board);

  // The pointer moved over a cell or a candidate (pixels on the board): the label shows
  // caption there when shown is true, and hides after the pointer has rested.
  void Follow(QPoint pointer, const QString& caption, bool shown);
  // The pointer moved over the board's own surface (a box line): only the corner moves.
  void MoveCorner(QPoint pointer);
  void Hide();

  bool Visible() const;
  QString Caption() const;
  // Where the label is, in pixels on the board.
  QRect Geometry() const;
  const QTimer& RestTimer() const { return rest_; }

 private:
  QWidget& board_;
  QLabel* label_;
  QTimer rest_;
};

}  // namespace cw
