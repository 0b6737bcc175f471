/*
 * Starts Qt before the game's windows, which are also destroyed before it.
 */
#include "app/juego.h"
#include "platform/aplicacion.h"
#include "platform/generador.h"

int main() {
    using namespace trevanto;

    Aplicación aplicación{títuloDelJuego};
    GeneradorDelReloj generador;
    Juego juego{generador};
    return ejecutarPrograma();
}
