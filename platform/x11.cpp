#include "platform/x11.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace trevanto {
namespace {

template <typename Respuesta>
auto adoptar(Respuesta* respuesta) {
    return std::unique_ptr<Respuesta, decltype(&std::free)>{respuesta, &std::free};
}

xcb_atom_t átomo(xcb_connection_t* conexión, std::string_view nombre) {
    const auto longitud = static_cast<std::uint16_t>(nombre.size());
    const auto petición = xcb_intern_atom(conexión, /*only_if_exists=*/0, longitud, nombre.data());
    const auto respuesta = adoptar(xcb_intern_atom_reply(conexión, petición, nullptr));
    return respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Null where the display is not X11. Qt's offscreen display has the interface, but no connection.
xcb_connection_t* conexiónX11() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Qt has no flag for this but Qt::Tool, which gets no focus under Metacity.
void añadirEstadoSinBarra(const QWidget& ventana) {
    xcb_connection_t* conexión = conexiónX11();
    if (conexión == nullptr) return;

    const xcb_atom_t sinBarra = átomo(conexión, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(conexión, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(ventana.winId()),
                        átomo(conexión, "_NET_WM_STATE"), XCB_ATOM_ATOM, /*format=*/32,
                        /*data_len=*/1, &sinBarra);
}

// The show event comes when the X11 window exists but the window manager has not yet seen it.
class FiltroAlMostrar final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* ventana, QEvent* evento) override {
        if (evento->type() == QEvent::Show && !evento->spontaneous()) {
            añadirEstadoSinBarra(*qobject_cast<QWidget*>(ventana));
        }
        return false;
    }
};

} // namespace

void excluirDeLaBarraDeTareas(QWidget& ventana) {
    ventana.installEventFilter(new FiltroAlMostrar{&ventana});
}

bool siguePulsada(quint32 tecla) {
    xcb_connection_t* conexión = conexiónX11();
    if (conexión == nullptr || tecla > UINT8_MAX) return false;

    const auto mapa =
        adoptar(xcb_query_keymap_reply(conexión, xcb_query_keymap(conexión), nullptr));
    return mapa && (mapa->keys[tecla / 8] & (1U << (tecla % 8))) != 0;
}

} // namespace trevanto
