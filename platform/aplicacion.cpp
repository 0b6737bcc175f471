#include "platform/aplicacion.h"

#include "platform/fuentes.h"
#include "platform/x11.h"

#include <QLibraryInfo>
#include <QScopeGuard>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace trevanto {
namespace {

// Qt's only answer to a missing display is a few lines of English, a fatal message and abort().
void salirSiNoHayPantalla(QtMsgType tipo, const QMessageLogContext& /*contexto*/,
                          const QString& /*texto*/) {
    if (tipo != QtFatalMsg) return;
    std::fputs("No se puede abrir la pantalla: hace falta un entorno gráfico. "
               "Comprueba la variable DISPLAY y la instalación de Qt.\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

// On a Wayland desktop Qt would pass over XWayland, and a native window can neither choose its
// place nor do without the minimise and maximise buttons.
void preferirX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

QApplication iniciarQt() {
    // Qt obeys arguments such as -reverse, so it gets a command line with none, which it keeps.
    static std::string programa = "trevanto";
    static std::array<char*, 2> argv{programa.data(), nullptr};
    static int argc = 1;

    preferirX11();
    const QtMessageHandler anterior = qInstallMessageHandler(salirSiNoHayPantalla);
    const auto restaurar = qScopeGuard([anterior] { qInstallMessageHandler(anterior); });
    return {argc, argv.data()};
}

} // namespace

Aplicación::Aplicación(const QString& título) : qt_{iniciarQt()}, filtro_{siguePulsada} {
    QApplication::setApplicationName(título);
    // A desktop's own style may have margins that leave no room for a letter in a small box.
    QApplication::setStyle("Fusion");
    QApplication::setFont(fuentePorDefecto());
    // The context menus are Qt's own texts, which are English until they are translated.
    if (traductor_.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traductor_);
    }
}

QString títuloDeLaAplicación() {
    return QApplication::applicationName();
}

int ejecutarPrograma() {
    return QApplication::exec();
}

void terminarPrograma() {
    QApplication::exit(EXIT_SUCCESS);
}

} // namespace trevanto
