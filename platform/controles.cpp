#include "platform/controles.h"

#include <QApplication>
#include <QShortcut>
#include <QValidator>

#include <utility>

namespace trevanto {
namespace {

class CajaDeLectura final : public QLineEdit {
public:
    explicit CajaDeLectura(QWidget* padre) : QLineEdit{padre} {
        setReadOnly(true);
        // Qt leaves the cursor after a new text, and would scroll a long one to its end.
        connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
    }

protected:
    // Qt highlights the whole text when the focus arrives, as it may from a button being disabled.
    void focusInEvent(QFocusEvent* evento) override {
        QLineEdit::focusInEvent(evento);
        setCursorPosition(0);
    }
};

// setMaxLength(1) counts UTF-16 units, so it would drop or halve a character that takes two.
class ValidadorDeUnCarácter final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texto, int& cursor) const override {
        const int unidades = !texto.isEmpty() && texto.front().isHighSurrogate() ? 2 : 1;
        if (texto.size() <= unidades) return Acceptable;

        const bool escritoDelanteDeOtro = cursor < texto.size();
        if (escritoDelanteDeOtro) return Invalid;

        texto.truncate(unidades);
        cursor = unidades;
        return Acceptable;
    }
};

// Qt's own access key clicks 100 ms late, and so after whatever the player does next.
void hacerInmediataLaTeclaDeAcceso(QPushButton* botón) {
    if (botón->shortcut().isEmpty()) return;

    auto* tecla = new QShortcut{botón->shortcut(), botón, botón, &QPushButton::click};
    tecla->setAutoRepeat(false);
    botón->setShortcut({});
}

template <typename Control>
Control* crear(QWidget* padre, const QString& nombre, Zona zona) {
    auto* control = new Control{padre};
    control->setObjectName(nombre);
    control->setGeometry(enPíxeles(zona.izquierda), enPíxeles(zona.arriba), enPíxeles(zona.ancho),
                         enPíxeles(zona.alto));
    return control;
}

} // namespace

QGroupBox* crearMarco(QWidget* padre, const QString& nombre, const QString& texto, Zona zona) {
    auto* marco = crear<QGroupBox>(padre, nombre, zona);
    marco->setTitle(texto);
    return marco;
}

QLabel* crearEtiqueta(QWidget* padre, const QString& nombre, const QString& texto, Zona zona) {
    auto* etiqueta = crear<QLabel>(padre, nombre, zona);
    etiqueta->setText(texto);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

QPushButton* crearBotón(QWidget* padre, const QString& nombre, const QString& texto, Zona zona) {
    auto* botón = crear<QPushButton>(padre, nombre, zona);
    botón->setText(texto);
    hacerInmediataLaTeclaDeAcceso(botón);
    return botón;
}

QLineEdit* crearCajaDeLectura(QWidget* padre, const QString& nombre, Zona zona) {
    return crear<CajaDeLectura>(padre, nombre, zona);
}

QLineEdit* crearCajaDeUnCarácter(QWidget* padre, const QString& nombre, Zona zona) {
    auto* caja = crear<QLineEdit>(padre, nombre, zona);
    centrarTexto(*caja);
    caja->setValidator(new ValidadorDeUnCarácter{caja});
    return caja;
}

void centrarTexto(QLineEdit& caja) {
    caja.setAlignment(Qt::AlignCenter);
    // Takes back the side margins that Qt adds, which would push a "W" out of the smallest box.
    caja.setTextMargins(-2, 0, -2, 0);
}

void ordenarTabulación(const QList<QWidget*>& controles) {
    for (qsizetype i = 1; i < controles.size(); ++i) {
        QWidget::setTabOrder(controles[i - 1], controles[i]);
    }
}

void alPulsar(QPushButton& botón, std::function<void()> manejador) {
    // A click already queued, or sent by a screen reader, reaches even a hidden or blocked window.
    auto siEstáAlAlcance = [&botón, manejador = std::move(manejador)] {
        if (botón.isVisible() && QApplication::activeModalWidget() == nullptr) manejador();
    };
    QObject::connect(&botón, &QPushButton::clicked, &botón, std::move(siEstáAlAlcance));
}

} // namespace trevanto
