#pragma once

#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>

#include <functional>

// Each `crear…` function makes a control that belongs to `padre`, has `nombre` as its object name
// and stands at `zona`, measured from the top-left corner of `padre`.

namespace trevanto {

/// A frame with a caption.
QGroupBox* crearMarco(QWidget* padre, const QString& nombre, const QString& texto, Zona zona);

/// A centred label whose text wraps.
QLabel* crearEtiqueta(QWidget* padre, const QString& nombre, const QString& texto, Zona zona);

/// A push button. An "&" in `texto` marks its access key.
QPushButton* crearBotón(QWidget* padre, const QString& nombre, const QString& texto, Zona zona);

/// A single-line text box that takes the focus but cannot be edited.
QLineEdit* crearCajaDeLectura(QWidget* padre, const QString& nombre, Zona zona);

/// A centred text box that takes any one character, unchanged.
QLineEdit* crearCajaDeUnCarácter(QWidget* padre, const QString& nombre, Zona zona);

/// Centres the text of a box, which is otherwise aligned to the left.
void centrarTexto(QLineEdit& caja);

/// Makes the Tab key visit `controles` in this order.
void ordenarTabulación(const QList<QWidget*>& controles);

/// Runs `manejador` at each click of `botón`, but never while another handler waits in a message
/// box, nor once the button's window is gone from the screen.
void alPulsar(QPushButton& botón, std::function<void()> manejador);

} // namespace trevanto
