// A window control placed in twips: keeps the exact twips geometry the layout computes and
// positions the widget at the nearest pixels.
#pragma once

#include <QWidget>

#include "ui/twips_geometry.h"

namespace cw::ui {

class Control : public Geometry {
 public:
  explicit Control(QWidget* widget) : widget_(widget) {}

  QWidget* Widget() const { return widget_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

 protected:
  void Moved() override;

 private:
  QWidget* widget_;
  bool visible_ = true;
};

// A Control that also gives typed access to its widget.
template <class W>
class ControlOf : public Control {
 public:
  explicit ControlOf(W* widget) : Control(widget), typed_(widget) {}
  W* operator->() const { return typed_; }
  W* get() const { return typed_; }

 private:
  W* typed_;
};

}  // namespace cw::ui
