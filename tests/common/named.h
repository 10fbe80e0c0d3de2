// Finds a control as a player or a screen reader knows it: by its accessible name.
#pragma once

#include <QLabel>
#include <QObject>
#include <QString>

namespace cw {

// The first child of parent of type T with that accessible name, or null.
template <class T>
T* Named(const QObject& parent, const QString& name) {
  for (T* child : parent.findChildren<T*>())
    if (child->accessibleName() == name) return child;
  return nullptr;
}

// The control of type T that the label with that text (its accelerator included) stands for in a
// form, or null.
template <class T>
T* Labelled(const QObject& parent, const QString& text) {
  for (const QLabel* label : parent.findChildren<QLabel*>())
    if (label->text() == text) return qobject_cast<T*>(label->buddy());
  return nullptr;
}

}  // namespace cw
