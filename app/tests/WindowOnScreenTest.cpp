// The real window on an X server with no window manager (Xvfb): where it
// appears, its see-through hole, and moving it by the banner with the mouse.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "app/PuzzleMenu.h"
#include "art/ItemImages.h"

namespace tilora {
namespace {

const QColor kRootColour(0x1e, 0x90, 0xff);
constexpr int kToolTimeoutMs = 10000;

// Runs an X tool while the event loop goes on, so the window keeps answering.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    QElapsedTimer clock;
    clock.start();
    while (tool.state() != QProcess::NotRunning && clock.elapsed() < kToolTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        tool.waitForFinished(20);
    }
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    QTest::qWait(100);  // let the window handle what the tool caused
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The window's client area as the X server sees it: x, y, width, height.
QRect ClientArea(const QWidget& window) {
    const QString info = RunTool("xwininfo", {"-id", QString::number(window.winId())});
    const auto field = [&](const char* name) {
        const auto match = QRegularExpression(QString::fromLatin1(name) + R"(:\s+(-?\d+))").match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -99999;
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

QColor ScreenPixel(QPoint at) {
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Counts presses that reach the program.
class PressCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

TEST(WindowOnScreen, AppearsAtItsPlaceWithAHoleAndMovesWithTheBanner) {
    for (const char* tool : {"xsetroot", "xdotool", "xwininfo"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 1280);
    RunTool("xsetroot", {"-solid", kRootColour.name()});

    TPuzzleMenu window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    EXPECT_EQ(ClientArea(window), QRect(131, 2, 1018, 764));

    // A pixel in the banner's hole shows the root window, and a press there reaches it.
    const QImage raw = LoadBitmapItem(*window.Dane, "tlo").convertToFormat(QImage::Format_RGB32);
    QPoint hole(-1, -1);
    for (int y = 0; y < raw.height() && hole.x() < 0; ++y)
        for (int x = 0; x < raw.width() && hole.x() < 0; ++x)
            if (raw.pixelColor(x, y) == QColor(221, 48, 134)) hole = QPoint(x, y);
    ASSERT_GE(hole.x(), 0) << "the banner has no see-through pixel";
    // the middle of its hole row run, away from the hole's edge
    while (hole.x() + 1 < raw.width() && raw.pixelColor(hole.x() + 1, hole.y()) == QColor(221, 48, 134) &&
           hole.x() < 60)
        hole.rx()++;
    const QPoint holeOnScreen = QPoint(131, 2) + hole;
    EXPECT_EQ(ScreenPixel(holeOnScreen), kRootColour);
    EXPECT_NE(ScreenPixel(QPoint(131, 2) + QPoint(400, 20)), kRootColour);

    PressCounter counter;
    qApp->installEventFilter(&counter);
    const QString x = QString::number(holeOnScreen.x()), y = QString::number(holeOnScreen.y());
    RunTool("xdotool", {"mousemove", x, y, "click", "1"});
    EXPECT_EQ(counter.presses, 0);
    RunTool("xdotool", {"mousemove", "531", "22", "click", "3"});  // the banner itself does get presses
    EXPECT_GT(counter.presses, 0);
    qApp->removeEventFilter(&counter);

    // Left and right drags on the banner move the window by the mouse's distance.
    const struct {
        const char* button;
        QPoint distance;
    } drags[] = {{"1", {40, 30}}, {"3", {-70, 15}}};
    for (const auto& drag : drags) {
        const QRect before = ClientArea(window);
        const QPoint grip = before.topLeft() + QPoint(400, 20);
        const QPoint to = grip + drag.distance;
        RunTool("xdotool", {"mousemove", QString::number(grip.x()), QString::number(grip.y())});
        RunTool("xdotool", {"mousedown", drag.button});
        RunTool("xdotool", {"mousemove", QString::number(grip.x() + drag.distance.x() / 2),
                            QString::number(grip.y() + drag.distance.y() / 2)});
        RunTool("xdotool", {"mousemove", QString::number(to.x()), QString::number(to.y())});
        RunTool("xdotool", {"mouseup", drag.button});
        EXPECT_EQ(ClientArea(window), before.translated(drag.distance)) << "button " << drag.button;
    }
}

}  // namespace
}  // namespace tilora
