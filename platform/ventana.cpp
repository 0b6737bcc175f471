#include "platform/ventana.h"

#include "platform/x11.h"

namespace trevanto {
namespace {

// Only the frame of a dialog: a real QDialog would close on Escape and pick a default button.
constexpr Qt::WindowFlags marcoDeDiálogo =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

Ventana::Ventana(const QString& nombre, const QString& título, Tamaño tamaño,
                 std::optional<Punto> lugar)
    : QWidget{nullptr, marcoDeDiálogo} {
    setObjectName(nombre);
    setWindowTitle(título);
    setFixedSize(enPíxeles(tamaño.ancho), enPíxeles(tamaño.alto));
    // setGeometry() places the client area, whereas move() would place the frame around it.
    if (lugar) setGeometry({{enPíxeles(lugar->izquierda), enPíxeles(lugar->arriba)}, size()});
    excluirDeLaBarraDeTareas(*this);
}

} // namespace trevanto
