// Finds a control as a player or a screen reader knows it: by its accessible name.
#pragma once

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

}  // namespace cw
