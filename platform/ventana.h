#pragma once

#include "platform/twips.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace trevanto {

/// A window of fixed size with a title, a close button and no task-bar entry.
class Ventana : public QWidget {
public:
    /// `tamaño` and `lugar` are those of the client area. Without a `lugar` the window system
    /// places the window.
    Ventana(const QString& nombre, const QString& título, Tamaño tamaño,
            std::optional<Punto> lugar);
};

} // namespace trevanto
