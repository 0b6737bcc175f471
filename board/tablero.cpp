/*
 * Builds the window of one level out of a layout shared by every board and a table row that holds
 * what differs. The constructor creates the controls group by group and stores handles to those
 * that the rules later read and change. Word cells and solution boxes are kept in lists by letter
 * position, so the same index means the same letter in both. Everything playable starts hidden or
 * disabled, and a new game has to enable it.
 */
#include "board/tablero.h"

#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "platform/fuentes.h"

#include <algorithm>
#include <optional>

namespace trevanto {
namespace {

// What differs between the boards. Each length is a left edge unless its name says otherwise.
struct Disposición {
    const char* cuántasLetras;
    Twips marcoPalabra;
    Twips anchoMarcoPalabra;
    // Measured inside the word frame, not the window.
    Twips primeraCasilla;
    // Measured inside the solving frame, as are notaResolver and confirmar.
    Twips primeraCasillaResolver;
    Twips pasoCasillasResolver;
    Twips notaResolver;
    Twips confirmar;
    std::optional<Punto> lugar;
};

// clang-format off
constexpr PorDificultad<Disposición> disposiciones{{
    //         word frame cell  solve cells  note  confirm  window
    {"ocho",   360, 3255, 240,   480, 480,    840, 1680,    Punto{2670, 1395}},
    {"siete",  360, 3255, 360,   840, 480,    840, 1680,    Punto{2670, 1395}},
    {"seis",   720, 2895, 360,   960, 480,    840, 1560,    Punto{2670, 1395}},
    {"cinco",  720, 2895, 600,  1080, 600,   1080, 1680,    Punto{2670, 1395}},
    {"cuatro", 720, 2895, 720,  1320, 600,   1080, 1560,    std::nullopt},
}};
// clang-format on

constexpr Twips pasoCasillas = 360;
// Letter buttons are 375 wide and high, so neighbours stand 105 apart in both directions.
constexpr Twips pasoBotonesLetra = 480;

// "txtPrimeraLetra" for position 0, and so on.
QString nombreDeCasilla(int posición) {
    // Eight names cover the longest word, so positions run from 0 to 7; position 1 gives
    // "txtSegundaLetra".
    static const QStringList ordinales{"Primera", "Segunda", "Tercera", "Cuarta",
                                       "Quinta",  "Sexta",   "Séptima", "Octava"};
    return "txt" + ordinales.at(posición) + "Letra";
}

} // namespace

// The base class is given nivel because dificultad is not set until after it. The order of the
// steps matters too: consonants come before vowels to give botonesLetra its order, and
// ordenarControles needs the controls it lists to exist already.
Tablero::Tablero(Dificultad nivel)
    : Ventana{QString{"frm"} + fila(niveles, nivel).sufijo, títuloDeLaAplicación(),
              Tamaño{10845, 8805}, fila(disposiciones, nivel).lugar},
      dificultad{nivel} {
    crearMarcador();
    crearPalabra();
    cmdNuevaPartida =
        crearBotón(this, conSufijo("cmdNuevaPartida"), "&Nueva partida", {3720, 1800, 1815, 1335});
    crearConsonantes();
    crearVocales();
    crearPanelResolver();
    crearEstado();
    crearDefinición();
    cmdSalir = crearBotón(this, conSufijo("cmdSalir"), "&Salir", {8880, 8040, 1815, 615});

    ordenarControles();
    cmdNuevaPartida->setFocus();
}

QPushButton* Tablero::botónDe(QChar letra) const {
    // Found by caption, which works because each letter button shows just its letter; changing a
    // caption would break the search. The letter must have a button, which is checked only where
    // Q_ASSERT is active.
    const auto botón = std::ranges::find(botonesLetra, QString{letra}, &QPushButton::text);
    Q_ASSERT(botón != botonesLetra.end());
    return *botón;
}

QString Tablero::conSufijo(const QString& nombre) const {
    return nombre + fila(niveles, dificultad).sufijo;
}

void Tablero::crearMarcador() {
    auto* lblErrores = crearEtiqueta(this, "lblErrores", "Errores:", {720, 600, 1815, 615});
    lblNúmeroErrores =
        crearEtiqueta(this, conSufijo("lblNúmeroErrores"), "0", {2520, 600, 735, 615});
    auto* lblPuntos = crearEtiqueta(this, "lblPuntos", "Puntos:", {3360, 600, 2175, 615});
    lblNúmeroPuntos =
        crearEtiqueta(this, conSufijo("lblNúmeroPuntos"), "0", {5520, 600, 1335, 615});

    for (QLabel* etiqueta : {lblErrores, lblNúmeroErrores, lblPuntos, lblNúmeroPuntos}) {
        etiqueta->setFont(fuenteDeRótulo(24));
    }
}

void Tablero::crearPalabra() {
    const Disposición& disposición = fila(disposiciones, dificultad);
    auto* marco =
        crearMarco(this, "fraPalabraMuyDifícil",
                   QString{"La palabra consta de %1 letras..."}.arg(disposición.cuántasLetras),
                   {disposición.marcoPalabra, 1800, disposición.anchoMarcoPalabra, 1335});

    for (int i = 0; i < fila(niveles, dificultad).letras; ++i) {
        // On the eight-letter board the last cell starts at 240 + 360 * 7 = 2760 and ends at 3015,
        // inside the frame's 3255.
        const Twips izquierda = disposición.primeraCasilla + pasoCasillas * i;
        auto* casilla =
            crearCajaDeLectura(marco, conSufijo(nombreDeCasilla(i)), {izquierda, 480, 255, 285});
        centrarTexto(*casilla);
        casilla->hide();
        casillas.append(casilla);
    }
}

// Two rows of ten, and the last two letters in the middle of a third.
void Tablero::crearConsonantes() {
    for (int i = 0; i < consonantes.size(); ++i) {
        const int renglón = i / 10;
        // Y, at index 20, falls in row 2 at column 0 + 4, so its left edge is 720 + 480 * 4 =
        // 2640; Z follows at 3120.
        const int columna = i % 10 + (renglón == 2 ? 4 : 0);
        crearBotónLetra(this, consonantes[i],
                        {720 + pasoBotonesLetra * columna, 3360 + pasoBotonesLetra * renglón});
    }
}

void Tablero::crearVocales() {
    auto* marco = crearMarco(this, "fraComprarVocalesMuyDifícil", "Comprar vocales...",
                             {5760, 1800, 4815, 1335});
    for (int i = 0; i < vocales.size(); ++i) {
        crearBotónLetra(marco, vocales[i], {960 + pasoBotonesLetra * i, 480});
    }
}

void Tablero::crearBotónLetra(QWidget* padre, QChar letra, Punto lugar) {
    auto* botón = crearBotón(padre, conSufijo(QString{"cmd"} + letra), letra,
                             {lugar.izquierda, lugar.arriba, 375, 375});
    // Disabled until empezarPartida calls habilitarJuego, as there is no word to guess yet.
    botón->setEnabled(false);
    botonesLetra.append(botón);
}

void Tablero::crearPanelResolver() {
    const Disposición& disposición = fila(disposiciones, dificultad);
    auto* marco =
        crearMarco(this, "fraResolverMuyDifícil", "Resolver...", {5760, 3240, 4815, 3135});

    crearEtiqueta(marco, "lblResolverNotaMuyDifícil",
                  "ESCRIBE LA SOLUCIÓN EN LETRAS MAYÚSCULAS...¡Y NO OLVIDES LOS ACENTOS!",
                  {disposición.notaResolver, 480, 3015, 855});

    for (int i = 0; i < fila(niveles, dificultad).letras; ++i) {
        // With five letters the last box starts at 1080 + 600 * 4 = 3480 and ends at 3855, within
        // the frame's 4815.
        const Twips izquierda =
            disposición.primeraCasillaResolver + disposición.pasoCasillasResolver * i;
        casillasResolver.append(crearCajaDeUnCarácter(
            marco, conSufijo(nombreDeCasilla(i) + "Resolver"), {izquierda, 1560, 375, 375}));
    }

    cmdConfirmarResolver = crearBotón(marco, conSufijo("cmdConfirmarResolver"), "&Confirmar",
                                      {disposición.confirmar, 2160, 1695, 615});
    cmdConfirmarResolver->setEnabled(false);
}

void Tablero::crearEstado() {
    auto* marco =
        crearMarco(this, "fraEstadoMuyDifícil", "Estado de la partida...", {360, 4920, 5295, 1455});

    // Starts with the losing caption because reiniciarTablero reads it: the first new game then
    // counts as not following a win and sets the points to 0.
    lblEstado = crearEtiqueta(marco, conSufijo("lblEstado"), textoPerdido, {720, 360, 3975, 495});
    lblEstado->setFont(fuenteDeRótulo(13.5));
    lblEstado->hide();

    // The suffix stands before "Nota", not at the end as in the other uses of conSufijo.
    lblEstadoNota = crearEtiqueta(marco, conSufijo("lblEstado") + "Nota",
                                  "(PULSA NUEVA PARTIDA O SALIR)", {840, 840, 3855, 375});
    lblEstadoNota->hide();
}

void Tablero::crearDefinición() {
    auto* marco =
        crearMarco(this, "fraDefiniciónMuyDifícil", "Significa, según la Real Academia Española,",
                   {360, 6480, 10215, 1455});
    txtDefinición = crearCajaDeLectura(marco, conSufijo("txtDefinición"), {240, 480, 9735, 735});
}

// Every board has the four-letter board's tab order, and its further positions after that.
void Tablero::ordenarControles() {
    QList<QWidget*> orden;
    // Indexes 0 to 3 exist on every board, since the shortest word has four letters.
    orden << casillas[0] << casillas[1] << casillas[2] << casillas[3];
    orden << cmdNuevaPartida << botónDe(u'B') << cmdSalir << txtDefinición;
    orden << botónDe(u'C') << botónDe(u'D') << botónDe(u'U');
    orden << casillasResolver[3] << casillasResolver[2] << casillasResolver[1]
          << casillasResolver[0] << cmdConfirmarResolver;
    // The 23 letters besides B, C, D and U, so that each of the 27 letter buttons is placed once.
    for (const QChar letra : QStringView{u"FGHJKLMNÑPRSTVWXYZQIAEO"}) {
        orden << botónDe(letra);
    }
    // Adds nothing on the four-letter board; with five letters it adds one cell and its solution
    // box.
    for (qsizetype i = 4; i < casillas.size(); ++i) {
        orden << casillas[i] << casillasResolver[i];
    }
    ordenarTabulación(orden);
}

} // namespace trevanto
