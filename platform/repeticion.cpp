/*
 * Swallows the false release and press that a held key can produce, and lets other events through.
 */
#include "platform/repeticion.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace trevanto {

FiltroDeRepetición::FiltroDeRepetición(std::function<bool(quint32)> estáPulsada)
    : estáPulsada_{std::move(estáPulsada)} {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FiltroDeRepetición::eventFilter(QObject* /*destino*/, QEvent* evento) {
    auto* tecla = dynamic_cast<QKeyEvent*>(evento);
    if (tecla == nullptr || tecla->isAutoRepeat()) return false;

    const Pulsación pulsación{tecla->nativeScanCode(), tecla->timestamp()};
    // A release while the key is really down is false. Its scan code and time are kept, so that
    // the press that follows at the same instant matches and is dropped too.
    if (tecla->type() == QEvent::KeyRelease && estáPulsada_(pulsación.tecla)) repetida_ = pulsación;
    if (pulsación != repetida_) return false;

    tecla->accept(); // Which also keeps it from working as an access key.
    return true;
}

} // namespace trevanto
