#include "ui/control.h"

#include "ui/twips.h"

namespace cw::ui {

void Control::Moved() {
  widget_->setGeometry(PixelRect(Left(), Top(), Width(), Height()));
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

}  // namespace cw::ui
