// tilora-store: the design-time tool that fills and inspects store containers.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "common/DecimalSeparator.h"
#include "common/TiloraError.h"
#include "tools/tilora-store/StoreCommands.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tilora::SetDecimalSeparator(QLatin1Char('.'));
    QStringList arguments = app.arguments();
    arguments.removeFirst();

    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    if (arguments.value(0) == QLatin1String("--help")) {
        out.write(tilora::tool::kUsage);
        return 0;
    }
    try {
        tilora::tool::RunStoreCommand(arguments, out);
    } catch (const tilora::TiloraError& e) {
        out.close();
        std::fprintf(stderr, "tilora-store: %s\n", e.text().simplified().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
