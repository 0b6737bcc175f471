#pragma once

#include "platform/ventana.h"
#include "words/dificultad.h"

#include <QChar>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringView>

namespace trevanto {

/// The letters that are guessed, in the order of their buttons.
inline constexpr QStringView consonantes = u"BCDFGHJKLMNÑPQRSTVWXYZ";

/// The letters that are bought, in the order of their buttons.
inline constexpr QStringView vocales = u"AEIOU";

/// The status caption from a win until the next new game.
inline constexpr auto textoGanado = "OLÉ... ¡HAS GANADO!";

/// The status caption at every other time. It stays hidden until a game is lost.
inline constexpr auto textoPerdido = "SE SIENTE... ¡HAS PERDIDO!";

/// The window of one level. Its controls are the whole state of the game, which the rules read and
/// write through the handles below; the controls themselves belong to the window.
class Tablero final : public Ventana {
public:
    /// Lays the board out as it stands before the first game. No button does anything yet.
    explicit Tablero(Dificultad nivel);

    /// The button of one of the `consonantes` or `vocales`.
    [[nodiscard]] QPushButton* botónDe(QChar letra) const;

    const Dificultad dificultad;

    QLabel* lblNúmeroErrores{};
    QLabel* lblNúmeroPuntos{};
    QLabel* lblEstado{}; ///< Its caption also records whether the last game was won.
    QLabel* lblEstadoNota{};
    QLineEdit* txtDefinición{};
    QPushButton* cmdNuevaPartida{};
    QPushButton* cmdConfirmarResolver{};
    QPushButton* cmdSalir{};
    QList<QLineEdit*> casillas;         ///< The word, a letter in each. Shown means revealed.
    QList<QLineEdit*> casillasResolver; ///< The player's solution, in the same order.
    QList<QPushButton*> botonesLetra;   ///< The `consonantes`, then the `vocales`.

private:
    [[nodiscard]] QString conSufijo(const QString& nombre) const;

    void crearMarcador();
    void crearPalabra();
    void crearConsonantes();
    void crearVocales();
    void crearBotónLetra(QWidget* padre, QChar letra, Punto lugar);
    void crearPanelResolver();
    void crearEstado();
    void crearDefinición();
    void ordenarControles();
};

} // namespace trevanto
