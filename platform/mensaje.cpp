#include "platform/mensaje.h"

#include "platform/aplicacion.h"
#include "platform/x11.h"

#include <QMessageBox>
#include <QPushButton>

namespace trevanto {

void mostrarMensaje(QWidget& ventana, const QString& texto) {
    QMessageBox caja{QMessageBox::NoIcon, títuloDeLaAplicación(), texto, {}, &ventana};
    // Not the standard OK button, which some desktops decorate with an icon.
    QPushButton* aceptar = caja.addButton("Aceptar", QMessageBox::AcceptRole);
    caja.setDefaultButton(aceptar);
    caja.setEscapeButton(aceptar);
    excluirDeLaBarraDeTareas(caja);
    caja.exec();
}

} // namespace trevanto
